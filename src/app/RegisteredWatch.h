#pragma once

#include "history/PatternFiles.h"
#include "solver/RegistrationWatch.h"

#include <QObject>

#include <memory>

namespace ostrivan {

// A window's one watcher of its registered records, shared by the status line and the hint:
// the record file is scanned off the user-interface thread, and `scanned` says when a newer
// count is there to ask for.
class RegisteredWatch : public QObject
{
    Q_OBJECT

public:
    RegisteredWatch(HistoryFiles files, QObject* parent);
    ~RegisteredWatch() override;

    // The registered tilings for the files as they are now; null while they are read.
    std::shared_ptr<const RegisteredTilings> current(const std::shared_ptr<const Tilings>& tilings)
    {
        return m_watch->current(tilings);
    }
    const HistoryFiles& files() const { return m_watch->files(); }

signals:
    // Emitted from the worker thread; queued to receivers on the user-interface thread.
    void scanned();

private:
    std::unique_ptr<RegistrationWatch> m_watch;
};

} // namespace ostrivan
