#pragma once

#include "history/PatternFiles.h"
#include "solver/RegistrationWatch.h"

#include <QObject>

#include <memory>
#include <optional>

class QFileSystemWatcher;
class QWidget;

namespace ostrivan {

class DialogGallery;

// A window's one watch of its registered records, shared by everything that counts them: the
// status line, the hint and the gallery. A registration by this window, by another window or by
// another copy of the game is noticed through the file system; the records are then scanned off
// the user-interface thread, and `scanned` says when a newer result is there to ask for.
//
// Nothing before the window's first frame needs the records, so a window's watch starts after
// it: until `firstFrame` has painted, every question is answered with nothing, no file is
// looked at and no thread made; then `scanned` tells whoever asked meanwhile to ask again.
// Without `firstFrame` the watch starts at once.
class RegisteredWatch : public QObject
{
    Q_OBJECT

public:
    RegisteredWatch(HistoryFiles files, QObject* parent, QWidget* firstFrame = nullptr);
    ~RegisteredWatch() override;

    // The registered tilings for the files as they are now; null while they are read.
    std::shared_ptr<const RegisteredTilings> current(const std::shared_ptr<const Tilings>& tilings);
    // How many records are registered and how many patterns they hold; nothing while they are
    // read.
    std::optional<RegisteredSummary> summary();
    const HistoryFiles& files() const { return m_watch->files(); }

    // Looks at the files again: a scan starts when they have changed since the last one.
    void check();

signals:
    // Emitted from the worker thread after a scan, queued to receivers on the user-interface
    // thread; and once on that thread when the watch starts, if anything asked before.
    void scanned();

private:
    // After the first frame: the files watched, and those who asked told to ask again.
    void start();
    // True once started; before, notes that someone asked, to be told when it starts.
    bool startedOrNoted();
    void watchFiles();

    std::unique_ptr<RegistrationWatch> m_watch;
    QFileSystemWatcher* m_notices = nullptr;
    bool m_started = false;
    bool m_askedBeforeStart = false;
};

// The gallery shows what the watch last read, and each newer result as it comes.
void ShowRegisteredIn(DialogGallery& gallery, RegisteredWatch& watch);

} // namespace ostrivan
