#pragma once

#include "files/FileSystem.h"
#include "history/PatternFiles.h"
#include "solver/RegisteredTilings.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace ostrivan {

// The registered tilings of the history, by the rule registration counts by (whole records
// that have their entry); nothing when `stop` was requested first.
std::optional<RegisteredTilings>
ReadRegisteredTilings(const Tilings& tilings, const HistoryFiles& files, std::stop_token stop = {});

// The registered tilings as the history files hold them, read on a worker thread of its own
// so that no record file, however long, holds up the caller. Asking costs two stats of the
// files; a scan starts only when they have changed (device, inode, kind, length, modification
// or change time), and a scan for newer files replaces one still under way. Another window's or
// another program's registration is seen like this one's.
class RegistrationWatch
{
public:
    // `scanned` is called on the worker thread after each scan that finished.
    explicit RegistrationWatch(HistoryFiles files, std::function<void()> scanned = {});
    ~RegistrationWatch();
    RegistrationWatch(const RegistrationWatch&) = delete;
    RegistrationWatch& operator=(const RegistrationWatch&) = delete;

    // The registered tilings for the files of the tilings' board as they are now, or nothing
    // while they are being read (a scan is then under way, and `scanned` follows).
    std::shared_ptr<const RegisteredTilings> current(const std::shared_ptr<const Tilings>& tilings);

    const HistoryFiles& files() const { return m_files; }

private:
    struct Stamps
    {
        std::optional<FileStamp> records;
        std::optional<FileStamp> list;
        friend bool operator==(const Stamps&, const Stamps&) = default;
    };
    Stamps stampsNow(const HistoryFiles& files) const;
    void run(std::stop_token stop);

    const HistoryFiles m_files;
    const std::function<void()> m_scanned;

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    // The newest scan asked for; the worker takes it, and a newer one stops the scan of it.
    std::shared_ptr<const Tilings> m_wantedTilings;
    Stamps m_wantedStamps;
    std::uint64_t m_wanted = 0;  // counts the scans asked for
    std::uint64_t m_taken = 0;   // the last of them the worker took
    std::stop_source m_scanStop; // of the scan under way
    // The last scan that finished, and what it was of.
    std::shared_ptr<const RegisteredTilings> m_result;
    const Tilings* m_resultTilings = nullptr;
    Stamps m_resultStamps;

    // Last, so it starts when everything above is ready and stops before it goes.
    std::jthread m_worker;
};

} // namespace ostrivan
