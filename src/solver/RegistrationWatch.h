#pragma once

#include "files/FileSystem.h"
#include "history/PatternFiles.h"
#include "history/StoredRecords.h"
#include "solver/RegisteredTilings.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace ostrivan {

// What one scan of the registered records finds: how many there are and how many patterns they
// hold, and which of the tilings they show (none when scanned before the tilings were known).
struct RegisteredRecords
{
    RegisteredSummary summary;
    RegisteredTilings tilings;
};

// The registered records of the history, by the rule registration counts by (whole records
// that have their entry), read once for everything that counts them; without `tilings` no
// tiling is marked. Nothing when `stop` was requested first.
std::optional<RegisteredRecords>
ReadRegisteredRecords(const Tilings* tilings, const HistoryFiles& files, std::stop_token stop = {});
// The registered tilings alone.
std::optional<RegisteredTilings>
ReadRegisteredTilings(const Tilings& tilings, const HistoryFiles& files, std::stop_token stop = {});

// The registered records as the history files hold them, read on a worker thread of its own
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
    // How many records are registered and how many patterns they hold, for the files as they are
    // now; nothing while they are being read. Needs no tilings: the scan takes the newest asked
    // for so far, so one scan answers both, and counts the records of their board (the
    // watch's own files before any tilings were asked for).
    std::optional<RegisteredSummary> summary();

    const HistoryFiles& files() const { return m_files; }

private:
    struct Stamps
    {
        std::optional<FileStamp> records;
        std::optional<FileStamp> list;
        friend bool operator==(const Stamps&, const Stamps&) = default;
    };
    Stamps stampsNow(const HistoryFiles& files) const;
    // The files a scan with `tilings` reads: those of the tilings' board, the watch's own
    // without tilings.
    HistoryFiles filesFor(const Tilings* tilings) const;
    // Asks for a scan of the files as `stamps` says they are, with `tilings`, unless that is
    // the scan already asked for. Called with m_mutex held.
    void want(const std::shared_ptr<const Tilings>& tilings, const Stamps& stamps);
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
    std::shared_ptr<const RegisteredRecords> m_result;
    const Tilings* m_resultTilings = nullptr;
    Stamps m_resultStamps;

    // Last, so it stops before anything above goes; made by the first request.
    std::jthread m_worker;
};

} // namespace ostrivan
