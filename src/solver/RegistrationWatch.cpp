#include "solver/RegistrationWatch.h"

#include "history/StoredRecords.h"

#include <system_error>

namespace ostrivan {

RegistrationWatch::Stamp RegistrationWatch::StampOf(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    Stamp stamp{status.type(), status.permissions()};
    if (status.type() == std::filesystem::file_type::regular) {
        stamp.size = std::filesystem::file_size(file, error);
        stamp.modified = std::filesystem::last_write_time(file, error);
    }
    return stamp;
}

const RegisteredTilings& RegistrationWatch::current(const Tilings& tilings,
                                                    const HistoryFiles& files)
{
    const std::filesystem::path file = files.recordFile();
    const Stamp stamp = StampOf(file);
    if (m_tilings == &tilings && m_file == file && m_stamp == stamp)
        return m_registered;
    m_registered = RegisteredTilings(tilings);
    ForEachStoredRecord(files, [&](const Pattern& record) { m_registered.mark(tilings, record); });
    m_tilings = &tilings;
    m_file = file;
    m_stamp = stamp;
    return m_registered;
}

} // namespace ostrivan
