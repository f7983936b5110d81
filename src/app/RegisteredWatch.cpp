#include "app/RegisteredWatch.h"

#include "board/BoardCatalogue.h"
#include "history/DialogGallery.h"
#include "platform/FirstPaint.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace ostrivan {

RegisteredWatch::RegisteredWatch(HistoryFiles files, QObject* parent, QWidget* firstFrame)
    : QObject(parent),
      m_watch(std::make_unique<RegistrationWatch>(std::move(files), [this] { emit scanned(); }))
{
    if (firstFrame != nullptr)
        AfterFirstPaint(*firstFrame, *this, [this] { start(); });
    else
        start();
}

RegisteredWatch::~RegisteredWatch()
{
    // Stopped and joined while this object is whole, since the worker emits its signal.
    m_watch.reset();
}

void RegisteredWatch::start()
{
    m_started = true;
    m_notices = new QFileSystemWatcher(this);
    // The folder too: a file made for the first time, or replaced, is seen there.
    connect(m_notices, &QFileSystemWatcher::fileChanged, this, &RegisteredWatch::check);
    connect(m_notices, &QFileSystemWatcher::directoryChanged, this, &RegisteredWatch::check);
    watchFiles();
    if (m_askedBeforeStart)
        emit scanned();
}

std::shared_ptr<const RegisteredTilings>
RegisteredWatch::current(const std::shared_ptr<const Tilings>& tilings)
{
    if (!startedOrNoted())
        return nullptr;
    return m_watch->current(tilings);
}

std::optional<RegisteredSummary> RegisteredWatch::summary()
{
    if (!startedOrNoted())
        return std::nullopt;
    return m_watch->summary();
}

void RegisteredWatch::check()
{
    if (!startedOrNoted())
        return;
    watchFiles();
    // Two stats; a scan only when they differ from the last one's.
    (void)m_watch->summary();
}

bool RegisteredWatch::startedOrNoted()
{
    m_askedBeforeStart = m_askedBeforeStart || !m_started;
    return m_started;
}

void RegisteredWatch::watchFiles()
{
    // Files of the operating system only: a test's files in memory send no notices.
    if (m_watch->files().system != nullptr)
        return;
    const HistoryFiles& files = m_watch->files();
    const QString folder = QFile::decodeName(files.directory.c_str());
    if (!m_notices->directories().contains(folder) && QFileInfo(folder).isDir())
        m_notices->addPath(folder);
    // Every board's pair, not only the one the window started on: the window can change board
    // while the watch lives. A file written anew is watched again from its new self.
    for (const BoardKind& kind : kBoardKinds) {
        const HistoryFiles board = files.forBoard(kind.shape);
        for (const auto& path : {board.recordFile(), board.listFile()}) {
            const QString name = QFile::decodeName(path.c_str());
            if (!m_notices->files().contains(name) && QFileInfo::exists(name))
                m_notices->addPath(name);
        }
    }
}

void ShowRegisteredIn(DialogGallery& gallery, RegisteredWatch& watch)
{
    const auto show = [&gallery, &watch] {
        if (const std::optional<RegisteredSummary> summary = watch.summary())
            gallery.showRegistered(*summary);
    };
    QObject::connect(&watch, &RegisteredWatch::scanned, &gallery, show);
    show();
}

} // namespace ostrivan
