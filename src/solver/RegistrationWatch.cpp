#include "solver/RegistrationWatch.h"

#include "history/StoredRecords.h"

#include <utility>

namespace ostrivan {

std::optional<RegisteredRecords>
ReadRegisteredRecords(const Tilings* tilings, const HistoryFiles& files, std::stop_token stop)
{
    RegisteredRecords read;
    if (tilings != nullptr) {
        read.tilings = RegisteredTilings(*tilings);
    }
    DistinctPatterns distinct;
    const bool whole = ForEachRegisteredRecord(
        files,
        [&](const Pattern& record) {
            ++read.summary.records;
            if (tilings == nullptr || record.shape() != tilings->shape()) {
                distinct.add(record);
                return;
            }
            // Every packing of the board is among its tilings: the marking tells whether the
            // record is one, and the forms it needs give the record's key too.
            const PatternForms forms = PatternFormsOf(record);
            distinct.add(forms, read.tilings.mark(*tilings, forms));
        },
        stop);
    if (!whole && stop.stop_requested()) {
        return std::nullopt;
    }
    // A read that failed half way counts what it read, as registration would stop there too.
    read.summary.distinct = distinct.count();
    return read;
}

std::optional<RegisteredTilings>
ReadRegisteredTilings(const Tilings& tilings, const HistoryFiles& files, std::stop_token stop)
{
    std::optional<RegisteredRecords> read = ReadRegisteredRecords(&tilings, files, stop);
    if (!read) {
        return std::nullopt;
    }
    return std::move(read->tilings);
}

RegistrationWatch::RegistrationWatch(HistoryFiles files, std::function<void()> scanned)
    : m_files(std::move(files)), m_scanned(std::move(scanned))
{
}

RegistrationWatch::~RegistrationWatch()
{
    m_worker.request_stop();
    m_wake.notify_all();
}

RegistrationWatch::Stamps RegistrationWatch::stampsNow(const HistoryFiles& files) const
{
    FileSystem& system = files.fileSystem();
    return {system.stamp(files.recordFile()), system.stamp(files.listFile())};
}

std::shared_ptr<const RegisteredTilings>
RegistrationWatch::current(const std::shared_ptr<const Tilings>& tilings)
{
    if (!tilings) {
        return nullptr;
    }
    // The history of the tilings' board: each board keeps its own files.
    const Stamps stamps = stampsNow(m_files.forBoard(tilings->shape()));
    const std::lock_guard lock(m_mutex);
    if (m_result && m_resultTilings == tilings.get() && m_resultStamps == stamps) {
        // Shares the result's ownership, so it lives as long as either part is used.
        return {m_result, &m_result->tilings};
    }
    want(tilings, stamps);
    return nullptr;
}

std::optional<RegisteredSummary> RegistrationWatch::summary()
{
    std::shared_ptr<const Tilings> tilings;
    {
        const std::lock_guard lock(m_mutex);
        tilings = m_wantedTilings;
    }
    const Stamps stamps = stampsNow(filesFor(tilings.get()));
    const std::lock_guard lock(m_mutex);
    if (m_result && m_resultStamps == stamps) {
        return m_result->summary;
    }
    want(tilings, stamps);
    return std::nullopt;
}

HistoryFiles RegistrationWatch::filesFor(const Tilings* tilings) const
{
    return tilings != nullptr ? m_files.forBoard(tilings->shape()) : m_files;
}

void RegistrationWatch::want(const std::shared_ptr<const Tilings>& tilings, const Stamps& stamps)
{
    if (m_wanted != 0 && m_wantedTilings == tilings && m_wantedStamps == stamps) {
        return;
    }
    m_wantedTilings = tilings;
    m_wantedStamps = stamps;
    ++m_wanted;
    m_scanStop.request_stop();
    // Started by the first request, not with the watch: a window is made and shows its first
    // frame long before anything asks for its records, and a thread made meanwhile would
    // compete with it for nothing. It waits for this lock before it looks.
    if (!m_worker.joinable())
        m_worker = std::jthread([this](std::stop_token stop) { run(stop); });
    m_wake.notify_all();
}

void RegistrationWatch::run(std::stop_token stop)
{
    for (;;) {
        std::shared_ptr<const Tilings> tilings;
        Stamps stamps;
        std::uint64_t scan = 0;
        std::stop_source scanStop;
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [this] { return m_wanted != m_taken; })) {
                return;
            }
            tilings = m_wantedTilings;
            stamps = m_wantedStamps;
            scan = m_taken = m_wanted;
            // Stopped by a newer request, so a long file is not read to the end for nothing.
            m_scanStop = scanStop;
        }
        const std::stop_callback leaving(stop, [&scanStop] { scanStop.request_stop(); });
        std::optional<RegisteredRecords> registered =
            ReadRegisteredRecords(tilings.get(), filesFor(tilings.get()), scanStop.get_token());
        if (stop.stop_requested()) {
            return;
        }
        if (!registered) {
            continue;
        }
        {
            const std::lock_guard lock(m_mutex);
            if (m_wanted != scan) {
                continue; // out of date already: the newer request is next
            }
            m_result = std::make_shared<const RegisteredRecords>(std::move(*registered));
            m_resultTilings = tilings.get();
            m_resultStamps = stamps;
        }
        if (m_scanned) {
            m_scanned();
        }
    }
}

} // namespace ostrivan
