// The game as a screen reader meets it on a Linux desktop: Qt's AT-SPI bridge on a real
// accessibility bus, read by an AT-SPI client in another process. Runs under
// scripts/atspi-test, which brings up the buses and the X server.

#include "app/AccessibilitySupport.h"
#include "app/BoardView.h"
#include "app/PieceAccessNotifier.h"
#include "history/HistoryMessages.h"
#include "history/PatternFiles.h"
#include "pieces/GameChanges.h"
#include "pieces/GameFixture.h"
#include "platform/Translations.h"
#include "support/StandardBoard.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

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

// `mode` is the client's option that says what to print of each name ("--extents"), or none.
ClientRun RunClient(const QStringList& names, const QString& mode = {})
{
    QProcess client;
    QStringList arguments{QString::fromUtf8(OSTRIVAN_ATSPI_CLIENT)};
    if (!mode.isEmpty())
        arguments << mode;
    arguments << QString::number(QCoreApplication::applicationPid())
              << QString::number(kClientSeconds);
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
        if (fields.size() == 4)
            found[fields[0]] = {fields[1], fields[2]};
    }
    return found;
}

// The same names in English: the bridge reads them as the window words them now.
const std::map<QString, QString>& WantedInEnglish()
{
    static const std::map<QString, QString> s_wanted = [] {
        std::map<QString, QString> wanted{
            {QStringLiteral("Board"), QStringLiteral("canvas")},
            {QString::fromUtf8("⇔ Mirror left to right"), QStringLiteral("push button")},
            {QString::fromUtf8("⇕ Mirror top to bottom"), QStringLiteral("push button")},
            {QString::fromUtf8("Ζ Half turn"), QStringLiteral("push button")},
            {QStringLiteral("Close"), QStringLiteral("push button")},
        };
        for (int n = 1; n <= kPieceCount; ++n)
            wanted.emplace(QStringLiteral("Piece %1").arg(n), QStringLiteral("image"));
        return wanted;
    }();
    return s_wanted;
}

// name -> description from the client's lines.
std::map<QString, QString> Descriptions(const QString& out)
{
    std::map<QString, QString> found;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 4)
            found[fields[0]] = fields[3];
    }
    return found;
}

// name -> its rectangle on the screen, from the client's lines in its --extents mode.
std::map<QString, QRect> Extents(const QString& out)
{
    std::map<QString, QRect> found;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 5)
            found[fields[0]] =
                QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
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

    void TearDown() override
    {
        Translations::instance().use(Language::Japanese);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        AccessibleWindow::TearDown();
    }

    // With the history dialog open, in `language`, the client finds every wanted name with its
    // role.
    void expectFound(const std::map<QString, QString>& wanted, Language language)
    {
        QStringList names;
        for (const auto& [name, role] : wanted)
            names << name;
        ClientRun run;
        checkModal(
            "MenuPatternRef", Named("DialogHist"),
            [&](QWidget& dialog) {
                // From the dialog's own event loop, so the bridge answers while the client
                // reads.
                QMetaObject::invokeMethod(
                    &dialog,
                    [&] {
                        Translations::instance().use(language);
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
                        run = RunClient(names);
                        dialog.hide();
                    },
                    Qt::QueuedConnection);
            },
            [](QWidget&) {});
        ASSERT_FALSE(run.timedOut) << "the AT-SPI client hung";
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto found = Parse(run.out);
        for (const auto& [name, role] : wanted) {
            const auto it = found.find(name);
            ASSERT_NE(it, found.end()) << name.toStdString();
            EXPECT_EQ(it->second.first, role) << name.toStdString();
        }
    }
};

TEST_F(AtSpi, FindsThePiecesAndTheHistoryButtonsByName)
{
    expectFound(Wanted(), Language::Japanese);
}

TEST_F(AtSpi, FindsTheEnglishNamesOnceTheLanguageIsSwitched)
{
    expectFound(WantedInEnglish(), Language::English);
}

// Drawn at twice its size, the history dialog's controls are still read as controls.
TEST_F(AtSpi, FindsTheHistoryButtonsByNameAtTwiceTheSize)
{
    const auto backToOne = qScopeGuard([this] { action("MenuZoom1")->trigger(); });
    action("MenuZoom2")->trigger();
    expectFound(Wanted(), Language::Japanese);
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
                if (!onBoard && game().pieceAt(static_cast<float>(x), static_cast<float>(y)) == 0)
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
    EXPECT_EQ(piece(2)->text(QAccessible::Description),
              QString::fromUtf8("I 選択中 盤外 (-3〜1列 8行)"));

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

    // Moved on the board, it says where it lies now.
    events.seen.clear();
    drag(2, SnapPoint(4, 2));
    ASSERT_TRUE(game().piece(2).OnBoard);
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, piece(2)));
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, board()));
}

TEST_F(AtSpiPlay, AScreenReaderReadsTheLetterAndThePlace)
{
    drag(2, SnapPoint(4, 2));
    ASSERT_TRUE(game().piece(2).OnBoard);
    const QString placed = QString::fromUtf8("ピース 2");
    const QString loose = QString::fromUtf8("ピース 12");
    const QString boardName = QString::fromUtf8("盤面");
    const ClientRun run = RunClient({placed, loose, boardName});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto read = Descriptions(run.out);
    EXPECT_EQ(read.at(placed), QString::fromUtf8("I 盤上 4〜8列 2行"));
    EXPECT_EQ(read.at(loose), QString::fromUtf8("F 盤外"));
    EXPECT_EQ(read.at(boardName),
              QString::fromUtf8("盤上のピース 1 個, 空き: 1行 1〜10列, 2行 1〜3列 9〜10列, "
                                "3行 1〜10列, 4行 1〜10列, 5行 1〜10列, 6行 1〜10列"));
}

// A magnifier or a screen reader's pointer goes to the rectangle an object reports: enlarged,
// the board and each piece report where the window now shows them, and every pixel of a piece's
// colour lies inside its rectangle.
TEST_F(AtSpiPlay, TheBoardAndThePiecesLieWhereTheyAreShownAtEveryZoom)
{
    drag(2, SnapPoint(4, 2));
    ASSERT_TRUE(game().piece(2).OnBoard);
    const QString boardName = QString::fromUtf8("盤面");
    QStringList names{boardName};
    for (int n = 1; n <= kPieceCount; ++n)
        names << QString::fromUtf8("ピース %1").arg(n);
    const auto backToOne = qScopeGuard([this] { action("MenuZoom1")->trigger(); });
    std::map<QString, QRect> atOne;
    for (const int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        action(zoom == 1 ? "MenuZoom1" : zoom == 2 ? "MenuZoom2" : "MenuZoom3")->trigger();
        ASSERT_EQ(surface()->zoom(), zoom);
        ASSERT_TRUE(QTest::qWaitFor([&] { return surface()->width() == kClientWidth * zoom; }));
        const ClientRun run = RunClient(names, QStringLiteral("--extents"));
        ASSERT_FALSE(run.timedOut) << "the AT-SPI client hung";
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto found = Extents(run.out);
        const QPoint origin = surface()->mapToGlobal(QPoint());
        ASSERT_EQ(found.count(boardName), 1u) << run.out.toStdString();
        EXPECT_EQ(found.at(boardName),
                  QRect(origin, QSize(kClientWidth * zoom, kClientHeight * zoom)));

        const QImage shown = grabSurface();
        ASSERT_EQ(shown.width(), kClientWidth * zoom);
        for (int n = 1; n <= kPieceCount; ++n) {
            const QString name = QString::fromUtf8("ピース %1").arg(n);
            ASSERT_EQ(found.count(name), 1u) << name.toStdString();
            const QRect place = found.at(name).translated(-origin);
            if (zoom == 1)
                atOne[name] = place;
            else
                EXPECT_EQ(place, QRect(atOne[name].topLeft() * zoom, atOne[name].size() * zoom))
                    << name.toStdString();
            const Rgb colour = pieceRgb(n);
            int inside = 0;
            int outside = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    if (at(shown, x, y) == colour)
                        ++(place.contains(x, y) ? inside : outside);
                }
            }
            EXPECT_GT(inside, 0) << name.toStdString();
            EXPECT_EQ(outside, 0) << name.toStdString();
        }
    }
}

TEST_F(AtSpiPlay, AHeldPieceTellsOfEachCellItCrosses)
{
    const QPoint at = pointOn(4);
    const QPoint grip = at - corner(4);
    press(at);
    move(SnapPoint(3, 2) + QPoint(4, 4) + grip);
    AccessibilityEvents events;
    move(SnapPoint(3, 2) + QPoint(6, 6) + grip);
    EXPECT_FALSE(events.has(QAccessible::DescriptionChanged, piece(4)))
        << "a step within one cell says nothing";
    move(SnapPoint(4, 3) + QPoint(4, 4) + grip);
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, piece(4)));
    release(SnapPoint(4, 3) + QPoint(4, 4) + grip);
}

// A screen reader started in the middle of a game reads every description when it wants it;
// it hears of the piece the next move moves, not of every piece moved before it came. The
// window's own notifier heard everything; this one stands for one that did not.
TEST_F(AtSpiPlay, AScreenReaderStartedMidGameHearsOnlyWhatMoves)
{
    bool listening = false;
    PieceAccessNotifier late(game(), surface(), [&listening] { return listening; });
    QObject::connect(surface(), &BoardView::changesShown,
                     [&late](const GameChanges& changes) { late.sync(changes); });
    drag(7, SnapPoint(3, 3));
    drag(9, SnapPoint(6, 4));
    ASSERT_TRUE(game().piece(7).OnBoard);
    ASSERT_TRUE(game().piece(9).OnBoard);

    listening = true;
    AccessibilityEvents events;
    drag(2, SnapPoint(1, 1));
    ASSERT_TRUE(game().piece(2).OnBoard);
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, piece(2)));
    for (const int n : {7, 9})
        EXPECT_FALSE(events.has(QAccessible::DescriptionChanged, piece(n))) << n;

    // From then on it hears each change as the window's own notifier does.
    events.seen.clear();
    drag(7, SnapPoint(1, 5));
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, piece(7)));
    EXPECT_FALSE(events.has(QAccessible::DescriptionChanged, piece(9)));
}

TEST_F(AtSpiPlay, TheStatusLineAnnouncesItsChanges)
{
    action("MenuSolutionCount")->trigger();
    auto* text = m_window->findChild<QLabel*>(QStringLiteral("SolverStatusText"));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->isVisible() && !text->text().isEmpty(); }));
    // Once the solver has finished, so the text changes only with the position.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_window->findChild<QAction*>(QStringLiteral("MenuHint"))->isEnabled(); },
        60000));
    const QString before = text->text();
    AccessibilityEvents events;
    drag(2, SnapPoint(1, 1));
    ASSERT_NE(text->text(), before);
    // A screen reader speaks a live label's new name.
    EXPECT_TRUE(events.has(QAccessible::NameChanged, QAccessible::queryAccessibleInterface(text)));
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
        EXPECT_TRUE(piece(n)->text(QAccessible::Description).contains(QString::fromUtf8(" 盤上 ")))
            << n;
    }
    EXPECT_TRUE(events.has(QAccessible::DescriptionChanged, board()));
    EXPECT_EQ(board()->text(QAccessible::Description),
              QString::fromUtf8("盤上のピース 12 個, 空き: なし"));
}

// ---- A whole game by keys, by ear ----

// What a player who cannot see reads from the descriptions, parsed as a screen reader's user
// would take it in: a span of columns and rows ("4〜8列 2行"), and the free cells by rows.
struct Span
{
    int firstColumn = 0;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;
    int width() const { return lastColumn - firstColumn + 1; }
    int height() const { return lastRow - firstRow + 1; }
};

std::pair<int, int> Range(const QRegularExpressionMatch& m, int at)
{
    const int first = m.captured(at).toInt();
    return {first, m.captured(at + 1).isEmpty() ? first : m.captured(at + 1).toInt()};
}

std::optional<Span> SpanIn(const QString& text)
{
    static const QRegularExpression s_span(
        QString::fromUtf8("(-?\\d+)(?:〜(-?\\d+))?列 (-?\\d+)(?:〜(-?\\d+))?行"));
    const QRegularExpressionMatch m = s_span.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto [c1, c2] = Range(m, 1);
    const auto [r1, r2] = Range(m, 3);
    return Span{c1, c2, r1, r2};
}

std::set<std::pair<int, int>> FreeCellsIn(const QString& boardText)
{
    std::set<std::pair<int, int>> free;
    const qsizetype at = boardText.indexOf(QString::fromUtf8("空き: "));
    if (at < 0)
        return free;
    static const QRegularExpression s_row(QString::fromUtf8("^(\\d+)行 (.*)$"));
    static const QRegularExpression s_run(QString::fromUtf8("(\\d+)(?:〜(\\d+))?列"));
    for (const QString& group : boardText.mid(at + 4).split(QStringLiteral(", "))) {
        const QRegularExpressionMatch row = s_row.match(group.trimmed());
        if (!row.hasMatch())
            continue;
        for (auto it = s_run.globalMatch(row.captured(2)); it.hasNext();) {
            const auto [first, last] = Range(it.next(), 1);
            for (int column = first; column <= last; ++column)
                free.insert({column, row.captured(1).toInt()});
        }
    }
    return free;
}

// Every piece put in its place of a known packing by keys alone, reading nothing but the
// accessible descriptions and the focus events: which piece is selected, over which cells it
// is, where it lies once dropped and which cells are still free.
TEST_F(AtSpiPlay, AWholeBoardCanBeFinishedByKeysAndSpeech)
{
    const Pattern& goal = testing::kSolution;
    AccessibilityEvents events;
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(surface(), k, m);
    };
    const auto description = [this](int n) { return piece(n)->text(QAccessible::Description); };
    const auto boardFree = [this] { return FreeCellsIn(board()->text(QAccessible::Description)); };
    std::set<std::pair<int, int>> expectedFree = boardFree();
    ASSERT_EQ(expectedFree.size(), 60u);

    for (int n = 1; n <= kPieceCount; ++n) {
        Span target{kColumns + 1, 0, kRows + 1, 0};
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                if (goal[static_cast<std::size_t>(CellOffset(column, row))] != n)
                    continue;
                target = {std::min(target.firstColumn, column), std::max(target.lastColumn, column),
                          std::min(target.firstRow, row), std::max(target.lastRow, row)};
                expectedFree.erase({column, row});
            }
        }
        bool placed = false;
        for (int attempt = 0; attempt < 8 && !placed; ++attempt) {
            // Tab until the screen reader hears this piece take the focus.
            for (int i = 0; i < 2 * kPieceCount && events.lastFocus() != piece(n); ++i)
                key(Qt::Key_Tab);
            ASSERT_EQ(events.lastFocus(), piece(n)) << n;
            const auto onBoard = [&] { return description(n).contains(QString::fromUtf8("の上")); };
            // Off the board first, where letting go (as a turn does) never drops it: down, the
            // one way every piece can leave it while no arrow pushes it out of the window. Then
            // the next of its eight orientations: four turns, then the mirror and four more.
            for (int i = 0; i < kRows + 4 && onBoard(); ++i)
                key(Qt::Key_Down);
            ASSERT_FALSE(onBoard()) << n;
            if (attempt == 4)
                key(Qt::Key_M);
            else if (attempt > 0)
                key(Qt::Key_R);
            std::optional<Span> at = SpanIn(description(n));
            ASSERT_TRUE(at) << n << ": " << description(n).toStdString();
            if (at->width() != target.width() || at->height() != target.height())
                continue;
            // Where it would land, a cell per arrow.
            for (int i = 0; i < 40 && at && at->firstColumn != target.firstColumn; ++i) {
                key(at->firstColumn < target.firstColumn ? Qt::Key_Right : Qt::Key_Left);
                at = SpanIn(description(n));
            }
            for (int i = 0; i < 40 && at && at->firstRow != target.firstRow; ++i) {
                key(at->firstRow < target.firstRow ? Qt::Key_Down : Qt::Key_Up);
                at = SpanIn(description(n));
            }
            ASSERT_TRUE(onBoard()) << n << ": " << description(n).toStdString();
            key(Qt::Key_Return);
            if (!description(n).contains(QString::fromUtf8(" 盤上 ")))
                continue; // it does not fit this way round: still held, try the next
            if (boardFree() == expectedFree) {
                placed = true;
                break;
            }
            // The same box but other cells: take the drop back.
            action("MenuUndo")->trigger();
        }
        ASSERT_TRUE(placed) << "piece " << n << " never went in: " << description(n).toStdString();
    }
    EXPECT_TRUE(board()->text(QAccessible::Description).endsWith(QString::fromUtf8("空き: なし")));
    EXPECT_EQ(game().board.cells, goal);
    // The completion question, which a screen reader reads as any message box.
    ASSERT_TRUE(m_boxes.waitForTexts(1));
    EXPECT_EQ(m_boxes.texts.front(), CompleteQuestion());
}

} // namespace
} // namespace ostrivan::test
