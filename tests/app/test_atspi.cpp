// The game as a screen reader meets it on a Linux desktop: Qt's AT-SPI bridge on a real
// accessibility bus, read by an AT-SPI client in another process. Runs under
// scripts/atspi-test, which brings up the buses and the X server.

#include "app/AccessibilitySupport.h"
#include "history/PatternFiles.h"
#include "pieces/GameFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace ostrivan::test {
namespace {

constexpr int kClientSeconds = 60;

// Names the client is to find, with the AT-SPI role each must have.
const std::map<QString, QString>& Wanted()
{
    static const std::map<QString, QString> s_wanted = [] {
        std::map<QString, QString> wanted{
            {QString::fromUtf8("盤面"), QStringLiteral("canvas")},
            {QString::fromUtf8("⇔ 左右反転"), QStringLiteral("push button")},
            {QString::fromUtf8("⇕ 上下反転"), QStringLiteral("push button")},
            {QString::fromUtf8("Ζ 180度回転"), QStringLiteral("push button")},
            {QString::fromUtf8("閉じる"), QStringLiteral("push button")},
        };
        for (int n = 1; n <= kPieceCount; ++n)
            wanted.emplace(QString::fromUtf8("ピース %1").arg(n), QStringLiteral("image"));
        return wanted;
    }();
    return s_wanted;
}

// Runs the AT-SPI client against this process while the event loop serves its requests.
struct ClientRun
{
    int exitCode = -1;
    bool timedOut = false;
    QString out;
    QString err;
};

ClientRun RunClient(const QStringList& names)
{
    QProcess client;
    QStringList arguments{QString::fromUtf8(OSTRIVAN_ATSPI_CLIENT),
                          QString::number(QCoreApplication::applicationPid()),
                          QString::number(kClientSeconds)};
    arguments << names;
    ClientRun run;
    QEventLoop loop;
    QObject::connect(&client, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&client, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // A guard beyond the client's own deadline: a hung client fails the test, not the run.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
        run.timedOut = true;
        client.kill();
        loop.quit();
    });
    guard.start((kClientSeconds + 30) * 1000);
    client.start(QStringLiteral("/usr/bin/python3"), arguments);
    loop.exec();
    client.waitForFinished(5000);
    run.exitCode = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
    run.out = QString::fromUtf8(client.readAllStandardOutput());
    run.err = QString::fromUtf8(client.readAllStandardError()) + client.errorString();
    return run;
}

// Qt's bridge connects to the accessibility bus after start-up and only then reports active.
bool BridgeActive()
{
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 15000);
}

// name -> (role, states) from the client's lines.
std::map<QString, std::pair<QString, QString>> Parse(const QString& out)
{
    std::map<QString, std::pair<QString, QString>> found;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3)
            found[fields[0]] = {fields[1], fields[2]};
    }
    return found;
}

class AtSpi : public AccessibleWindow
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(BridgeActive())
            << "no active AT-SPI bridge within 15 s: run this test under scripts/atspi-test";
        AccessibleWindow::SetUp();
    }
};

TEST_F(AtSpi, FindsThePiecesAndTheHistoryButtonsByName)
{
    QStringList names;
    for (const auto& [name, role] : Wanted())
        names << name;
    ClientRun run;
    checkModal(
        "MenuPatternRef", Named("DialogHist"),
        [&](QWidget& dialog) {
            // From the dialog's own event loop, so the bridge answers while the client reads.
            QMetaObject::invokeMethod(
                &dialog,
                [&] {
                    run = RunClient(names);
                    dialog.hide();
                },
                Qt::QueuedConnection);
        },
        [](QWidget&) {});
    ASSERT_FALSE(run.timedOut) << "the AT-SPI client hung";
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto found = Parse(run.out);
    for (const auto& [name, role] : Wanted()) {
        const auto it = found.find(name);
        ASSERT_NE(it, found.end()) << name.toStdString();
        EXPECT_EQ(it->second.first, role) << name.toStdString();
    }
}

// ---- Events, which Qt hands on only while a bridge is active ----

class AtSpiPlay : public AccessiblePlayWindow
{
protected:
    // A point of the window's background, off the board and every piece: a press there
    // deselects.
    QPoint pointOffThePieces()
    {
        for (int y = 5; y < kClientHeight; y += 8) {
            for (int x = 5; x < kClientWidth; x += 8) {
                const bool onBoard = QRect(kBoardX, kBoardY, 321, 193).contains(x, y);
                if (!onBoard &&
                    game().controls.PieceAt(static_cast<float>(x), static_cast<float>(y)) == 0)
                    return {x, y};
            }
        }
        return {};
    }

    void SetUp() override
    {
        ASSERT_TRUE(BridgeActive())
            << "no active AT-SPI bridge within 15 s: run this test under scripts/atspi-test";
        AccessiblePlayWindow::SetUp();
    }
};

TEST_F(AtSpiPlay, TheSelectedPieceReadsAsFocusedAndSelected)
{
    const QPoint on = pointOn(6);
    press(on);
    ASSERT_EQ(game().SelPiece, 6);
    const ClientRun run = RunClient({QString::fromUtf8("ピース 6")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList states =
        Parse(run.out)[QString::fromUtf8("ピース 6")].second.split(QLatin1Char(','));
    EXPECT_TRUE(states.contains(QStringLiteral("focused"))) << states.join(' ').toStdString();
    EXPECT_TRUE(states.contains(QStringLiteral("selected"))) << states.join(' ').toStdString();
    release(on);
}

TEST_F(AtSpiPlay, AScreenReaderHearsWhichPieceIsSelected)
{
    const QString name = QString::fromUtf8("ピース 7");
    QProcess client;
    client.start(QStringLiteral("/usr/bin/python3"),
                 {QString::fromUtf8(OSTRIVAN_ATSPI_CLIENT), QStringLiteral("--focus"),
                  QString::number(QCoreApplication::applicationPid()),
                  QString::number(kClientSeconds), name});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return client.canReadLine() || client.state() == QProcess::NotRunning; },
        kClientSeconds * 1000));
    ASSERT_EQ(client.readLine().trimmed(), QByteArray("ready"))
        << client.readAllStandardError().toStdString();

    // The registry tells the bridge of the new listener on its own; until the bridge has heard,
    // it sends no focus events. So select, and if no event comes, deselect and select again.
    bool heard = false;
    for (int attempt = 0; attempt < 10 && !heard; ++attempt) {
        press(pointOn(7));
        ASSERT_EQ(game().SelPiece, 7);
        release(pointOn(7));
        heard = QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 2000);
        if (!heard) {
            const QPoint background = pointOffThePieces();
            ASSERT_FALSE(background.isNull());
            click(background);
            ASSERT_EQ(game().SelPiece, 0);
        }
    }
    if (!heard) {
        client.kill();
        client.waitForFinished(5000);
    }
    ASSERT_TRUE(heard) << "no focus event for " << name.toStdString()
                       << " reached the AT-SPI client in 10 selections "
                       << client.readAllStandardError().toStdString();
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(client.readAllStandardOutput()).trimmed(),
              QStringLiteral("focused\t") + name);
}

TEST_F(AtSpiPlay, SelectingAPieceByMouseMovesTheFocusToIt)
{
    AccessibilityEvents events;
    press(pointOn(4));
    ASSERT_EQ(game().SelPiece, 4);
    ASSERT_TRUE(events.waitFor(QAccessible::Focus, piece(4)));
    EXPECT_TRUE(events.has(QAccessible::StateChanged, piece(4)));
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, piece(4)));
    release(pointOn(4));

    // Another piece takes the focus; the first one's states change back.
    events.seen.clear();
    press(pointOn(9));
    ASSERT_EQ(game().SelPiece, 9);
    ASSERT_TRUE(events.waitFor(QAccessible::Focus, piece(9)));
    EXPECT_TRUE(events.has(QAccessible::StateChanged, piece(4)));
    EXPECT_EQ(events.lastFocus(), piece(9));
    release(pointOn(9));
}

TEST_F(AtSpiPlay, SelectingAPieceByKeyMovesTheFocusToIt)
{
    AccessibilityEvents events;
    QTest::keyClick(surface(), Qt::Key_Tab);
    ASSERT_EQ(game().SelPiece, 1);
    ASSERT_TRUE(events.waitFor(QAccessible::Focus, piece(1)));
    QTest::keyClick(surface(), Qt::Key_Tab);
    ASSERT_EQ(game().SelPiece, 2);
    ASSERT_TRUE(events.waitFor(QAccessible::Focus, piece(2)));
    EXPECT_TRUE(events.has(QAccessible::StateChanged, piece(1)));
    EXPECT_EQ(piece(2)->text(QAccessible::Description), QString::fromUtf8("選択中"));

    QTest::keyClick(surface(), Qt::Key_Escape);
    ASSERT_EQ(game().SelPiece, 0);
    EXPECT_EQ(events.lastFocus(), board());

    // Whatever undo brings back, the focus is where the selection is.
    action("MenuUndo")->trigger();
    const int selected = game().SelPiece;
    EXPECT_EQ(events.lastFocus(), selected != 0 ? piece(selected) : board()) << selected;
}

TEST_F(AtSpiPlay, APlacedPieceSaysSoAndTheFocusGoesBackToTheBoard)
{
    AccessibilityEvents events;
    drag(2, SnapPoint(1, 1));
    ASSERT_TRUE(game().piece(2).OnBoard);
    ASSERT_EQ(game().SelPiece, 0);
    ASSERT_TRUE(events.waitFor(QAccessible::Focus, board()));
    EXPECT_EQ(events.lastFocus(), board());
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, piece(2)));
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, board()));
}

TEST_F(AtSpiPlay, APatternFromTheHistoryTellsOfEveryPiece)
{
    ASSERT_EQ(FileSave(m_window->historyFiles(), testing::kSolution, kFixedNow),
              Registration::New(1));
    AccessibilityEvents events;
    bool shown = false;
    m_boxes.onDialog([&shown](QDialog& dialog) {
        // Choosing the first line puts its pattern on the board.
        auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("ListHist"));
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->model()->index(0, 0));
        shown = true;
        dialog.hide();
    });
    action("MenuPatternRef")->trigger();
    ASSERT_TRUE(shown);
    for (int n = 1; n <= kPieceCount; ++n) {
        ASSERT_TRUE(game().pieceOnBoard(n)) << n;
        EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, piece(n))) << n;
        EXPECT_EQ(piece(n)->text(QAccessible::Description), QString::fromUtf8("盤上")) << n;
    }
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, board()));
    EXPECT_EQ(board()->text(QAccessible::Description), QString::fromUtf8("盤上のピース 12 個"));
}

} // namespace
} // namespace ostrivan::test
