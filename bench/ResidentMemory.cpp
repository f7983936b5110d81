/*
 * Starts one window, chosen by the command line, and prints how much memory the process holds once
 * that window has been painted. RunResidentMode() builds the window with whatever it needs and
 * hands it to Report(), which shows it, grabs it and reads the figure through ResidentKilobytes().
 * The result is an exit code, 0 for a printed figure and 2 for a failure. The Qt application
 * object must exist before a window is made.
 */
#include "ResidentMemory.h"

#include "BaselineWindow.h"
#include "FrameWaiter.h"

#include "app/BoardView.h"
#include "app/FormMain.h"
#include "app/RegisteredWatch.h"
#include "history/DialogGallery.h"
#include "history/DialogHist.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace ostrivan::bench {

namespace {

// Shows the window, waits for its first frame and grabs the central area, as start-up does.
int Report(QWidget& window, QWidget& central)
{
    FrameWaiter waiter(&window);
    window.show();
    if (!waiter.waitForFrame()) {
        std::fprintf(stderr, "no first frame\n");
        return 2;
    }
    const QImage image = central.grab().toImage();
    QCoreApplication::processEvents();
    // Read while the window and the grabbed image are both still alive, so the figure includes
    // them.
    const std::optional<long> kilobytes = ResidentKilobytes();
    if (image.isNull() || !kilobytes) {
        std::fprintf(stderr, "no memory figure\n");
        return 2;
    }
    // The bare number is all that goes to standard output; failures are told on standard error.
    std::printf("%ld\n", *kilobytes);
    return 0;
}

} // namespace

// Scans the kernel's status text for the line that begins with "VmRSS:"; from "VmRSS:   51200 kB"
// it answers 51200. Where the file cannot be opened or has no such line, the answer is empty.
std::optional<long> ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            long kilobytes = 0;
            if (fields >> kilobytes) {
                return kilobytes;
            }
        }
    }
    return std::nullopt;
}

std::optional<int> RunResidentMode(const QStringList& arguments)
{
    QString kind;
    QString data;
    // The two options may come in either order, the last of a repeated one wins, and other
    // arguments are passed over.
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1String(kResidentOption))) {
            kind = a.mid(static_cast<qsizetype>(std::strlen(kResidentOption)));
        } else if (a.startsWith(QLatin1String(kDataOption))) {
            data = a.mid(static_cast<qsizetype>(std::strlen(kDataOption)));
        }
    }
    // A bare "--resident=" counts as no request, just like a missing option.
    if (kind.isEmpty()) {
        return std::nullopt;
    }
    // Without a data directory this mode, like history and gallery, falls through to the error at
    // the end and answers 2.
    if (kind == QLatin1String("game") && !data.isEmpty()) {
        FormMain window(std::filesystem::path(data.toStdString()));
        return Report(window, *window.surface());
    }
    if (kind == QLatin1String("history") && !data.isEmpty()) {
        // The history dialog as "参照(&R)" opens it: filled, then shown.
        GameState game;
        DialogHist dialog(game, HistoryFiles{std::filesystem::path(data.toStdString())}, nullptr);
        dialog.FileLst();
        return Report(dialog, dialog);
    }
    if (kind == QLatin1String("gallery") && !data.isEmpty()) {
        GameState game;
        std::array<Colour, kPieceCount> colours{};
        colours.fill(RgbColour(32, 160, 32));
        const HistoryFiles files{std::filesystem::path(data.toStdString())};
        // Declared before the gallery, and so destroyed after it.
        RegisteredWatch watch(files, nullptr);
        DialogGallery gallery(game, files, colours, nullptr);
        ShowRegisteredIn(gallery, watch);
        // Counted, so the rows are there when it is shown.
        const auto* progress = gallery.findChild<QLabel*>(QStringLiteral("GalleryProgress"));
        while (progress->text().isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        return Report(gallery, gallery);
    }
    if (kind == QLatin1String("baseline")) {
        BaselineWindow window;
        return Report(window, *window.centralArea());
    }
    std::fprintf(stderr, "unknown resident mode\n");
    return 2;
}

} // namespace ostrivan::bench
