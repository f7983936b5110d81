// The gallery: pictures read back from the screen, the progress by the duplicate rule, the order,
// a pattern put on the board from it, its pictures saved and copied, and a registration seen
// while it is open.
#include "app/BoardView.h"
#include "app/FormMain.h"
#include "app/RegisteredWatch.h"
#include "colours/ColourStore.h"
#include "history/DialogGallery.h"
#include "history/DialogHist.h"
#include "history/GalleryModel.h"
#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "piece_view/PositionPainter.h"
#include "pieces/BoardSolutions.h"
#include "pieces/GameFixture.h"
#include "pieces/MoreSolutions.h"
#include "pieces/Pieces.h"
#include "support/ModalBoxes.h"
#include "support/StandardBoard.h"
#include "support/TempDir.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ostrivan {
namespace {

constexpr Pattern kSolution1 = testing::kSolution;
constexpr Pattern kSolution2 = testing::kSolution2;
constexpr Pattern kSolution3 = testing::kSolution3;
// The thumbnails' cell: 5 pixels and the grid line.
constexpr int kCell = 5;
constexpr int kPitch = kCell + 1;

// Record and list files written byte by byte, so they may hold what registration never
// writes: mirrors of one another, damaged records.
void WriteHistory(const HistoryFiles& files, const std::vector<Pattern>& records,
                  const std::vector<double>& dates)
{
    std::ofstream rec(files.recordFile(), std::ios::binary | std::ios::trunc);
    for (const Pattern& p : records)
        rec.write(reinterpret_cast<const char*>(p.data()), static_cast<std::streamsize>(p.size()));
    std::ofstream lst(files.listFile(), std::ios::binary | std::ios::trunc);
    for (const double d : dates) {
        const auto bits = std::bit_cast<std::uint64_t>(d);
        for (int i = 0; i < 8; ++i)
            lst.put(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
}

double Date(int year, int month, int day)
{
    return OleDateFromParts({year, month, day, 12, 0, 0});
}

// The pattern a picture shows, read from the screen: the picture is the one run of outline
// pixels as wide as the board's picture in the item's rectangle (its top edge), and each cell's
// middle pixel names its piece by colour. A blocked cell must show the window's background
// through it; anything else there reads as no piece of the game (99).
std::optional<Pattern> CellsOnScreen(const QImage& screen, const QRect& item,
                                     const std::array<Colour, kPieceCount>& colours,
                                     const BoardShape& board = kStandardBoard)
{
    const QSize size = PositionPictureSize(board, kCell);
    const QRgb outline = ColourToArgb(colours::kWindowText);
    for (int y = item.top(); y <= item.bottom(); ++y) {
        for (int x = item.left(); x + size.width() <= item.right() + 1; ++x) {
            int run = 0;
            while (run < size.width() && screen.pixel(x + run, y) == outline)
                ++run;
            if (run != size.width() || screen.pixel(x + run, y) == outline)
                continue;
            Pattern cells(board);
            for (int row = 0; row < board.rows(); ++row) {
                for (int column = 0; column < board.columns(); ++column) {
                    const QRgb pixel = screen.pixel(x + column * kPitch + kPitch / 2,
                                                    y + row * kPitch + kPitch / 2);
                    const auto at = static_cast<std::size_t>(board.offset(column + 1, row + 1));
                    if (!board.isOpen(column + 1, row + 1)) {
                        if (pixel != ColourToArgb(colours::kWindowBackground))
                            cells[at] = 99;
                        continue;
                    }
                    int piece = 0;
                    for (int n = 1; n <= kPieceCount; ++n) {
                        if (ColourToArgb(colours[static_cast<std::size_t>(n - 1)]) == pixel)
                            piece = n;
                    }
                    cells[at] = static_cast<std::uint8_t>(piece);
                }
            }
            return cells;
        }
    }
    return std::nullopt;
}

class GalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_files.directory = m_dir.path();
        BoardInit(m_game.board);
        // Twelve colours nobody would choose, none alike and none the outline's.
        for (int n = 1; n <= kPieceCount; ++n)
            m_colours[static_cast<std::size_t>(n - 1)] = RgbColour(20 * n, 250 - 13 * n, 7 * n + 3);
        PieceInit(m_game, m_colours);
        GameReset(m_game);
    }

    // As the main window opens it: filled by the window's watch of the registered records.
    DialogGallery& open()
    {
        m_watch = std::make_unique<RegisteredWatch>(m_files, nullptr);
        m_gallery = std::make_unique<DialogGallery>(m_game, m_files, m_colours, nullptr);
        ShowRegisteredIn(*m_gallery, *m_watch);
        m_gallery->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_gallery.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !progress().isEmpty(); }))
            << "the records were never counted";
        return *m_gallery;
    }
    QListView* list() { return m_gallery->findChild<QListView*>(QStringLiteral("GalleryList")); }
    QString progress()
    {
        return m_gallery->findChild<QLabel*>(QStringLiteral("GalleryProgress"))->text();
    }
    // What each row's picture shows on screen, in row order.
    std::vector<std::optional<Pattern>> shown(const BoardShape& board = kStandardBoard)
    {
        QListView* view = list();
        // A new order is laid out once the events have run, as on screen.
        QCoreApplication::processEvents();
        const QImage screen =
            view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<std::optional<Pattern>> cells;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            cells.push_back(CellsOnScreen(screen, view->visualRect(view->model()->index(row, 0)),
                                          m_colours, board));
        return cells;
    }

    test::TempDir m_dir;
    HistoryFiles m_files;
    GameState m_game;
    std::array<Colour, kPieceCount> m_colours{};
    std::unique_ptr<RegisteredWatch> m_watch;
    std::unique_ptr<DialogGallery> m_gallery;
};

TEST_F(GalleryTest, EachPictureShowsItsRecordCellByCell)
{
    for (const auto& board : ostrivan::testing::AllBoardSolutions()) {
        SCOPED_TRACE(board.name);
        m_files.board = board.shape;
        Pattern damaged = board.second;
        damaged[0] = 13;
        const std::vector<Pattern> records = {board.first, board.second,
                                              PatternRotate180(board.first), damaged};
        WriteHistory(m_files, records,
                     {Date(2020, 1, 1), Date(2021, 1, 1), Date(2022, 1, 1), Date(2023, 1, 1)});
        open();
        const auto cells = shown(board.shape);
        ASSERT_EQ(cells.size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            ASSERT_TRUE(cells[i].has_value()) << "no picture for record " << i + 1;
            // A damaged record shows as its board, empty.
            EXPECT_EQ(*cells[i], i < 3 ? records[i] : Pattern(board.shape)) << "record " << i + 1;
        }
        // Captioned as the history list words its lines.
        EXPECT_EQ(list()->model()->index(1, 0).data().toString(),
                  QString::fromStdString(HistoryLine(2, Date(2021, 1, 1))));
    }
}

TEST_F(GalleryTest, NewColoursRedrawThePictures)
{
    WriteHistory(m_files, {kSolution1}, {Date(2020, 1, 1)});
    open();
    std::rotate(m_colours.begin(), m_colours.begin() + 1, m_colours.end());
    m_gallery->setColours(m_colours);
    const auto cells = shown();
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_TRUE(cells[0].has_value());
    EXPECT_EQ(*cells[0], kSolution1);
}

TEST_F(GalleryTest, DateOrderShowsTheOldestFirst)
{
    WriteHistory(m_files, {kSolution1, kSolution2, kSolution3},
                 {Date(2024, 5, 1), Date(2019, 1, 1), Date(2021, 7, 7)});
    open();
    auto* order = m_gallery->findChild<QComboBox*>(QStringLiteral("GalleryOrder"));
    order->setCurrentIndex(1);
    const auto cells = shown();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], kSolution2);
    EXPECT_EQ(cells[1], kSolution3);
    EXPECT_EQ(cells[2], kSolution1);
    order->setCurrentIndex(0);
    EXPECT_EQ(shown()[0], kSolution1);
}

struct ProgressCase
{
    const char* name;
    std::vector<Pattern> records;
    std::size_t dates;
    int distinct;
};

class GalleryProgressTest : public GalleryTest, public ::testing::WithParamInterface<ProgressCase>
{
};

Pattern Damaged()
{
    Pattern p = kSolution1;
    p[0] = 13;
    return p;
}

// Twelve straight pieces, each group joined: no packing of the game's pieces.
Pattern Straight()
{
    Pattern p{};
    for (std::size_t k = 0; k < p.size(); ++k)
        p[k] = static_cast<std::uint8_t>(k / 10 * 2 + (k % 10) / 5 + 1);
    return p;
}

// A pattern and its mirrors and half turn are one packing, as registration's duplicate check
// counts them; records without their date are not yet registered.
INSTANTIATE_TEST_SUITE_P(
    Records, GalleryProgressTest,
    ::testing::Values(ProgressCase{"none", {}, 0, 0}, ProgressCase{"one", {kSolution1}, 1, 1},
                      ProgressCase{"mirror", {kSolution1, PatternMirrorLR(kSolution1)}, 2, 1},
                      ProgressCase{"allForms",
                                   {PatternMirrorUD(kSolution2), kSolution2,
                                    PatternRotate180(kSolution2), PatternMirrorLR(kSolution2)},
                                   4,
                                   1},
                      ProgressCase{"three", {kSolution1, kSolution2, kSolution3}, 3, 3},
                      ProgressCase{"damaged", {kSolution1, Damaged()}, 2, 1},
                      ProgressCase{"otherShapes", {kSolution1, Straight()}, 2, 1},
                      ProgressCase{"withoutDate", {kSolution1, kSolution2}, 1, 1}),
    [](const ::testing::TestParamInfo<ProgressCase>& param) { return param.param.name; });

TEST_P(GalleryProgressTest, CountsDistinctPackings)
{
    const ProgressCase& c = GetParam();
    WriteHistory(m_files, c.records, std::vector<double>(c.dates, Date(2020, 2, 2)));
    open();
    EXPECT_EQ(progress(), QStringLiteral("発見したパターン %1 / 2339 (盤の向きを含めて %2 / 9356)")
                              .arg(c.distinct)
                              .arg(4 * c.distinct));
}

TEST_F(GalleryTest, SavesAndCopiesThePictureAtFullSize)
{
    WriteHistory(m_files, {kSolution1, kSolution2}, {Date(2020, 1, 1), Date(2020, 1, 2)});
    open();
    list()->setCurrentIndex(list()->model()->index(1, 0));
    QString proposed;
    const QString path = QString::fromStdString((m_dir.path() / "saved.png").string());
    m_gallery->setSavePathChooser([&](QWidget*, const QString& name) {
        proposed = name;
        return path;
    });
    m_gallery->findChild<QAction*>(QStringLiteral("GallerySave"))->trigger();
    EXPECT_EQ(proposed, QStringLiteral("Ostrivan-No2.png"));
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    // The main window's board with its frame, 32 pixels a cell.
    EXPECT_EQ(saved.size(), QSize(330, 202));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int piece = kSolution2[static_cast<std::size_t>(column + kColumns * row)];
            EXPECT_EQ(saved.pixel(5 + column * 32 + 15, 5 + row * 32 + 15),
                      ColourToArgb(m_colours[static_cast<std::size_t>(piece - 1)]))
                << column << "," << row;
        }
    }

    m_gallery->findChild<QAction*>(QStringLiteral("GalleryCopy"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              saved.convertToFormat(QImage::Format_RGB32));
}

TEST_F(GalleryTest, AFailedSaveSaysSo)
{
    WriteHistory(m_files, {kSolution1}, {Date(2020, 1, 1)});
    open();
    list()->setCurrentIndex(list()->model()->index(0, 0));
    const QString path =
        QString::fromStdString((m_dir.path() / "no-such-folder" / "x.png").string());
    m_gallery->setSavePathChooser([&](QWidget*, const QString&) { return path; });
    test::BoxAnswerer boxes;
    m_gallery->findChild<QAction*>(QStringLiteral("GallerySave"))->trigger();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("x.png"))) << boxes.texts[0].toStdString();
}

// Twelve straight pieces in place of the game's: laid out, they would become the tray's shapes
// until the program ends. Such a record is refused as a damaged one, and shows as one.
TEST_F(GalleryTest, ARecordOfOtherShapesIsAnErrorAndLeavesThePiecesAlone)
{
    WriteHistory(m_files, {kSolution1, Straight()}, {Date(2020, 1, 1), Date(2020, 1, 2)});
    open();
    const auto cells = shown();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], kSolution1);
    EXPECT_EQ(cells[1], Pattern{}) << "drawn as an empty board, as an unreadable record is";

    const Pattern before = m_game.board.cells;
    test::BoxAnswerer boxes;
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(1, 0));
    QTest::keyClick(list(), Qt::Key_Return);
    ASSERT_TRUE(boxes.waitForTexts(1));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Record Data Get Error!")});
    EXPECT_EQ(boxes.captions, QStringList{QStringLiteral("Ostrivan Packing")});
    EXPECT_EQ(m_game.board.cells, before);
    for (int n = 1; n <= kPieceCount; ++n)
        EXPECT_TRUE(IsOrientationOf(kStandardShapes[static_cast<std::size_t>(n - 1)],
                                    m_game.piece(n).Shape.cells))
            << n;

    // Nor is its picture saved or copied.
    bool asked = false;
    m_gallery->setSavePathChooser([&](QWidget*, const QString&) {
        asked = true;
        return QString::fromStdString((m_dir.path() / "straight.png").string());
    });
    m_gallery->findChild<QAction*>(QStringLiteral("GallerySave"))->trigger();
    EXPECT_FALSE(asked);
    ASSERT_TRUE(boxes.waitForTexts(2));
    EXPECT_EQ(boxes.texts[1], QStringLiteral("Record Data Get Error!"));
}

// The operating system's files, counting the bytes each thread reads from the record file.
class ReadCounter final : public FileSystem
{
public:
    explicit ReadCounter(std::filesystem::path records) : m_records(std::move(records)) {}

    std::int64_t readOn(std::thread::id thread)
    {
        const std::lock_guard lock(m_mutex);
        return m_bytes[thread];
    }
    std::int64_t readElsewhere(std::thread::id thread)
    {
        const std::lock_guard lock(m_mutex);
        std::int64_t sum = 0;
        for (const auto& [reader, bytes] : m_bytes)
            sum += reader == thread ? 0 : bytes;
        return sum;
    }

    std::unique_ptr<File> open(const std::filesystem::path& path, Mode mode) override
    {
        std::unique_ptr<File> file = SystemFiles().open(path, mode);
        if (!file || path != m_records)
            return file;
        return std::make_unique<Counted>(*this, std::move(file));
    }
    std::unique_ptr<File> createUnique(const std::filesystem::path& target,
                                       std::filesystem::path& created) override
    {
        return SystemFiles().createUnique(target, created);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return SystemFiles().rename(from, to);
    }
    bool remove(const std::filesystem::path& path) override { return SystemFiles().remove(path); }
    bool syncDirectory(const std::filesystem::path& directory) override
    {
        return SystemFiles().syncDirectory(directory);
    }
    bool mayReplace(const std::filesystem::path& path) override
    {
        return SystemFiles().mayReplace(path);
    }
    std::optional<FileStamp> stamp(const std::filesystem::path& path) override
    {
        return SystemFiles().stamp(path);
    }

private:
    class Counted final : public File
    {
    public:
        Counted(ReadCounter& counter, std::unique_ptr<File> file)
            : m_counter(counter), m_file(std::move(file))
        {
        }
        std::optional<std::int64_t> size() override { return m_file->size(); }
        std::optional<std::size_t> readAt(std::int64_t offset, void* buffer,
                                          std::size_t length) override
        {
            const std::optional<std::size_t> got = m_file->readAt(offset, buffer, length);
            const std::lock_guard lock(m_counter.m_mutex);
            m_counter.m_bytes[std::this_thread::get_id()] +=
                static_cast<std::int64_t>(got.value_or(0));
            return got;
        }
        bool writeAt(std::int64_t offset, const void* data, std::size_t length) override
        {
            return m_file->writeAt(offset, data, length);
        }
        bool truncate(std::int64_t length) override { return m_file->truncate(length); }
        bool sync() override { return m_file->sync(); }
        Lock lock(std::chrono::milliseconds patience) override { return m_file->lock(patience); }

    private:
        ReadCounter& m_counter;
        std::unique_ptr<File> m_file;
    };

    const std::filesystem::path m_records;
    std::mutex m_mutex;
    std::map<std::thread::id, std::int64_t> m_bytes;
};

// 100 000 records: the count and the rows come from a scan on another thread; the
// user-interface thread reads only the records whose pictures it shows.
TEST_F(GalleryTest, ALongFileIsCountedOffTheUserInterfaceThread)
{
    constexpr std::size_t kRecords = 100'000;
    const std::vector<Pattern> records = {kSolution1, PatternMirrorLR(kSolution2), kSolution3};
    std::vector<Pattern> all(kRecords);
    for (std::size_t i = 0; i < kRecords; ++i)
        all[i] = records[i % records.size()];
    WriteHistory(m_files, all, std::vector<double>(kRecords, Date(2021, 3, 4)));
    ReadCounter counter(m_files.recordFile());
    m_files.system = &counter;

    open();
    EXPECT_EQ(progress(), QStringLiteral("発見したパターン 3 / 2339 (盤の向きを含めて 12 / 9356)"));
    EXPECT_EQ(list()->model()->rowCount(), static_cast<int>(kRecords));
    const auto whole = static_cast<std::int64_t>(kRecords * kRecordSize);
    EXPECT_GE(counter.readElsewhere(std::this_thread::get_id()), whole);
    // The first screen's pictures, a few dozen records.
    EXPECT_LT(counter.readOn(std::this_thread::get_id()), whole / 100);
    QCoreApplication::processEvents();
    const QImage screen =
        list()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(CellsOnScreen(screen, list()->visualRect(list()->model()->index(1, 0)), m_colours),
              PatternMirrorLR(kSolution2));
}

// The gallery on the real main window: opened from its menu, a picture put on the board as one
// undo step, and a registration shown while it is open.
class GalleryWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_files.directory = m_dir.path();
        m_window = std::make_unique<FormMain>(m_dir.path());
        m_window->setClock([] { return Date(2026, 12, 20); });
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    DialogGallery* openGallery()
    {
        m_window->findChild<QAction*>(QStringLiteral("MenuGallery"))->trigger();
        DialogGallery* gallery = m_window->gallery();
        EXPECT_NE(gallery, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(gallery));
        EXPECT_FALSE(gallery->isModal());
        auto* progress = gallery->findChild<QLabel*>(QStringLiteral("GalleryProgress"));
        EXPECT_TRUE(QTest::qWaitFor([progress] { return !progress->text().isEmpty(); }));
        return gallery;
    }

    test::TempDir m_dir;
    HistoryFiles m_files;
    std::unique_ptr<FormMain> m_window;
};

TEST_F(GalleryWindowTest, EnterOnAPicturePutsItOnTheBoardAsOneStep)
{
    FileSave(m_files, kSolution1, Date(2020, 1, 1));
    FileSave(m_files, kSolution2, Date(2020, 1, 2));
    const Pattern start = m_window->game().board.cells;
    DialogGallery* gallery = openGallery();
    auto* view = gallery->findChild<QListView*>(QStringLiteral("GalleryList"));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(m_window->game().board.cells, kSolution2);
    EXPECT_EQ(PieceCountLoose(m_window->game()), 0);

    const QPoint first = view->visualRect(view->model()->index(0, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(m_window->game().board.cells, kSolution2) << "a single click only chooses";
    // A window system sends the second press as a double click, then its release; QTest leaves
    // the release out.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(m_window->game().board.cells, kSolution2) << "shown before the button is let go";
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(m_window->game().board.cells, kSolution1);

    // Each showing is one step, as from the history dialog.
    ASSERT_TRUE(m_window->surface()->steps().Undo());
    EXPECT_EQ(m_window->game().board.cells, kSolution2);
    ASSERT_TRUE(m_window->surface()->steps().Undo());
    EXPECT_EQ(m_window->game().board.cells, start);
}

TEST_F(GalleryWindowTest, ARegistrationAppearsWhileItIsOpen)
{
    FileSave(m_files, kSolution1, Date(2020, 1, 1));
    DialogGallery* gallery = openGallery();
    auto* view = gallery->findChild<QListView*>(QStringLiteral("GalleryList"));
    auto* progress = gallery->findChild<QLabel*>(QStringLiteral("GalleryProgress"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 1; }));

    m_window->recordStep([this] { PatternPutOnBoard(m_window->game(), kSolution2); });
    test::BoxAnswerer boxes;
    m_window->findChild<QAction*>(QStringLiteral("MenuPatternSave"))->trigger();
    ASSERT_EQ(boxes.texts.size(), 1);
    // Counted again off the user-interface thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 2; }));
    EXPECT_EQ(progress->text(),
              QStringLiteral("発見したパターン 2 / 2339 (盤の向きを含めて 8 / 9356)"));

    // A mirror of a stored one is refused, and the count stays.
    m_window->recordStep(
        [this] { PatternPutOnBoard(m_window->game(), PatternMirrorLR(kSolution2)); });
    m_window->findChild<QAction*>(QStringLiteral("MenuPatternSave"))->trigger();
    EXPECT_EQ(view->model()->rowCount(), 2);
}

// Another copy of the game registers into the same files: the gallery learns of it from the
// file system, not from anything this window did.
TEST_F(GalleryWindowTest, ARegistrationByAnotherCopyAppears)
{
    FileSave(m_files, kSolution1, Date(2020, 1, 1));
    DialogGallery* gallery = openGallery();
    auto* view = gallery->findChild<QListView*>(QStringLiteral("GalleryList"));
    auto* progress = gallery->findChild<QLabel*>(QStringLiteral("GalleryProgress"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 1; }));

    ASSERT_EQ(FileSave(m_files, kSolution2, Date(2020, 1, 2)), Registration::New(2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 2; }));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return progress->text() ==
               QStringLiteral("発見したパターン 2 / 2339 (盤の向きを含めて 8 / 9356)");
    })) << progress->text().toStdString();
}

} // namespace
} // namespace ostrivan
