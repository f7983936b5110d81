/*
 * Operates the colour dialog through its widgets and follows a colour through the places that hold
 * it. Sliders and preview hold a mixture; BtnSet puts it into the store's table, BtnClose carries
 * the table to the game's pieces, and BtnSave writes the table to the file. The restore buttons
 * refill the table from the standard colours or the file, and the close box or Escape discards the
 * window without touching the pieces. Tests take snapshots of table and pieces before acting, to
 * show which of them changed. The rest checks the layout and the triangle pictures.
 */
#include "colours/ColourStore.h"
#include "colours/DialogColor.h"
#include "colours/TriangleButton.h"
#include "history/Pattern.h"
#include "piece_view/PiecePreview.h"
#include "pieces/Pieces.h"
#include "support/DialogChecks.h"
#include "support/ModalBoxes.h"
#include "support/StandardBoard.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace ostrivan {
namespace {

constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kBlue = qRgb(0, 0, 255);

// A missing name is recorded as a failure, but null is still returned; a caller that must not go
// on has to assert it, as the layout test does.
template <typename T> T* Child(QWidget& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

Colour MinoColour(const PieceLook& look)
{
    return look.colour;
}

class DialogColorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the pieces take their colours from the user table, so ColorInit has
        // to run before PieceInit.
        BoardInit(m_game.board);
        m_colours.ColorInit();
        PieceInit(m_game, m_colours.UsrColors());
        GameReset(m_game);
        m_dialog = new DialogColor(m_game, m_colours, &m_parent);
    }
    // Some tests let the dialog delete itself. The QPointer is null by then, and deleting null
    // does nothing.
    void TearDown() override { delete m_dialog.data(); }

    QSlider* slider(int i)
    {
        return Child<QSlider>(*m_dialog, QStringLiteral("Slider1_%1").arg(i));
    }
    QPushButton* button(const char* name)
    {
        return Child<QPushButton>(*m_dialog, QString::fromLatin1(name));
    }
    PiecePreview* preview() { return Child<PiecePreview>(*m_dialog, QStringLiteral("Piece1")); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // The sliders 0, 1 and 2 are red, green and blue, so this can be compared directly with a
    // table entry whose top byte is zero.
    Colour sliderColour()
    {
        return RgbColour(slider(0)->value(), slider(1)->value(), slider(2)->value());
    }
    void setSliders(int r, int g, int b)
    {
        slider(0)->setValue(r);
        slider(1)->setValue(g);
        slider(2)->setValue(b);
    }
    void showDialog()
    {
        m_dialog->show();
        // Waits until the window system really shows the window, so that later clicks and grabs
        // meet a laid-out dialog. On failure ASSERT_TRUE leaves only this helper, not the test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog));
    }
    // The colour on screen in the middle of the preview's first cell.
    QRgb previewPixel()
    {
        const std::int16_t size = m_game.board.cellSize;
        const PixelRect mino = PieceCellSquare(*m_dialog->preview(), 0);
        const QImage image = preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Half a cell in from the corner lands on the plain face, away from the cell's edges.
        return image.pixel(mino.x + size / 2, mino.y + size / 2);
    }
    std::array<Colour, 12> table() const
    {
        std::array<Colour, 12> t{};
        // Pieces are numbered from 1 and the array from 0, so piece n is at n - 1 here and in
        // mainColours.
        for (int n = 1; n <= 12; ++n)
            t[static_cast<std::size_t>(n - 1)] = m_colours.UsrColor(n);
        return t;
    }
    std::array<Colour, 12> mainColours() const
    {
        std::array<Colour, 12> t{};
        for (int n = 1; n <= 12; ++n) {
            t[static_cast<std::size_t>(n - 1)] = MinoColour(m_game.pieceLook(n));
            // A piece keeps its colour in its record and in its look. Each snapshot also checks
            // that the two agree, so a change to only one of them is caught.
            EXPECT_EQ(m_game.piece(n).Color, t[static_cast<std::size_t>(n - 1)]) << n;
        }
        return t;
    }

    // Members are destroyed in reverse order, so the directory outlives the store whose path lies
    // in it. It must also stay first because the store's initialiser uses it.
    test::TempDir m_dir;
    GameState m_game;
    ColourStore m_colours{m_dir.path() / kColourFileName};
    QWidget m_parent;
    // Turns null by itself when the dialog is deleted, which is how the tests see that the window
    // is gone.
    QPointer<DialogColor> m_dialog;
};

TEST_F(DialogColorTest, PieceSetWrapsAndLoadsSlidersAndPreview)
{
    m_colours.setUsrColor(1, RgbColour(1, 2, 3));
    m_colours.setUsrColor(5, RgbColour(50, 60, 70));
    m_colours.setUsrColor(12, RgbColour(250, 128, 0));
    struct Case
    {
        int n;
        int shown;
    };
    // Numbers out of range do not wrap by remainder: anything below 1 becomes 12 and anything
    // above 12 becomes 1, so -4 gives 12, not 8, and 40 gives 1, not 4.
    constexpr Case cases[] = {{1, 1}, {5, 5}, {12, 12}, {0, 12}, {-4, 12}, {13, 1}, {40, 1}};
    for (const Case& c : cases) {
        m_dialog->PieceSet(c.n);
        EXPECT_EQ(m_dialog->curPiece(), c.shown) << c.n;
        const Colour colour = m_colours.UsrColor(c.shown);
        EXPECT_EQ(slider(0)->value(), ColourRed(colour)) << c.n;
        EXPECT_EQ(slider(1)->value(), ColourGreen(colour)) << c.n;
        EXPECT_EQ(slider(2)->value(), ColourBlue(colour)) << c.n;

        ASSERT_TRUE(m_dialog->preview().has_value());
        const PieceLook model = *m_dialog->preview();
        const PieceInfo& info = m_game.piece(c.shown);
        // The step from one cell to the next is one pixel more than the cell. A piece five cells
        // wide therefore needs five steps plus the 10 extra pixels checked below.
        const int pitch = m_game.board.cellSize + 1;
        EXPECT_EQ(MinoColour(model), colour);
        EXPECT_EQ(preview()->geometry(),
                  QRect(32, 24, pitch * info.Shape.width + 10, pitch * info.Shape.height + 10));
        // The dialog has not been shown, so isVisible would be false in any case; isHidden tells
        // whether the preview itself was hidden.
        EXPECT_FALSE(preview()->isHidden());
        EXPECT_TRUE(model.shadowed) << "the preview keeps its shadow";
        EXPECT_TRUE(model.raised);
        EXPECT_EQ(model.shape, info.Shape);
    }
    // The slider value uses only the colour's low three bytes.
    m_colours.setUsrColor(3, static_cast<Colour>(0x7F102030));
    m_dialog->PieceSet(3);
    // Red is the low byte 0x30, green 0x20 and blue 0x10; the 0x7F on top reaches no slider.
    EXPECT_EQ(sliderColour(), 0x102030);
}

TEST_F(DialogColorTest, TriangleButtonsStepAndWrap)
{
    showDialog();
    // Starting at 1 puts both ends to the test: one step back gives 12, one forward returns to 1,
    // and another gives 2.
    m_dialog->PieceSet(1);
    QTest::mouseClick(button("BtnPiece_0"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->curPiece(), 12);
    QTest::mouseClick(button("BtnPiece_1"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->curPiece(), 1);
    QTest::mouseClick(button("BtnPiece_1"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->curPiece(), 2);
    EXPECT_EQ(sliderColour(), m_colours.UsrColor(2));
}

TEST_F(DialogColorTest, PreviewShowsThePieceTurnedAtTheBoardScale)
{
    // A piece is selected before it is turned and released afterwards; the dialog then has to draw
    // the turned shape, not the original one.
    PieceSelect(m_game, 2);
    PieceRotate(m_game, 2, 5, 5);
    PieceRelease(m_game);
    // Makes sure that the turn really gave an upright piece, since the geometry expected below
    // relies on one column and five rows.
    ASSERT_EQ(m_game.piece(2).Shape.width, 1);
    ASSERT_EQ(m_game.piece(2).Shape.height, 5);
    m_dialog->PieceSet(2);
    showDialog();
    const int pitch = m_game.board.cellSize + 1;
    EXPECT_EQ(preview()->geometry(), QRect(32, 24, pitch + 10, 5 * pitch + 10));
    // Colour keeps red in its lowest byte and QRgb keeps blue there, so the value has to be
    // converted before comparing.
    EXPECT_EQ(previewPixel(), QColor::fromRgb(ColourToArgb(m_colours.UsrColor(2))).rgb());
}

TEST_F(DialogColorTest, SlidersRecolourOnlyThePreview)
{
    m_dialog->PieceSet(4);
    showDialog();
    const auto tableBefore = table();
    const auto mainBefore = mainColours();

    setSliders(10, 200, 30);
    // One key press moves the slider by a single step, 10 to 11, so the preview is also checked
    // for a change made by the keyboard.
    QTest::keyClick(slider(0), Qt::Key_Right);
    ASSERT_EQ(slider(0)->value(), 11);
    const Colour mixed = RgbColour(11, 200, 30);
    EXPECT_EQ(MinoColour(*m_dialog->preview()), mixed);
    EXPECT_EQ(previewPixel(), qRgb(11, 200, 30));
    EXPECT_EQ(table(), tableBefore);
    EXPECT_EQ(mainColours(), mainBefore);

    // Leaving the piece without "設定" drops the mixture.
    QTest::mouseClick(button("BtnPiece_1"), Qt::LeftButton);
    QTest::mouseClick(button("BtnPiece_0"), Qt::LeftButton);
    // Index 3 is piece 4: stepping away and back loads the table's colour again.
    EXPECT_EQ(sliderColour(), tableBefore[3]);
    EXPECT_EQ(previewPixel(), QColor::fromRgb(ColourToArgb(tableBefore[3])).rgb());
}

TEST_F(DialogColorTest, SetThenCloseRecoloursPlacedAndTrayPiecesForGood)
{
    // Piece 2 alone on the board; the others stay in the tray.
    Pattern onlyTwo{};
    // Five cells in one row make up the straight piece 2.
    for (int column = 1; column <= 5; ++column)
        onlyTwo[static_cast<std::size_t>(CellOffset(column, 1))] = 2;
    BoardShow(m_game.board, onlyTwo);
    // The pieces learn from the board which of them are placed; the two assertions then confirm
    // one piece of each kind, as both must be recoloured.
    PieceLayoutFromBoard(m_game);
    ASSERT_TRUE(m_game.piece(2).OnBoard);
    ASSERT_FALSE(m_game.piece(5).OnBoard);
    const auto mainBefore = mainColours();

    showDialog();
    m_dialog->PieceSet(2);
    setSliders(1, 2, 3);
    click("BtnSet");
    m_dialog->PieceSet(5);
    setSliders(40, 50, 60);
    click("BtnSet");
    EXPECT_EQ(m_colours.UsrColor(2), RgbColour(1, 2, 3));
    EXPECT_EQ(m_colours.UsrColor(5), RgbColour(40, 50, 60));
    EXPECT_EQ(mainColours(), mainBefore) << "\"設定\" alone recolours nothing on the main window";

    click("BtnClose");
    EXPECT_TRUE(m_dialog->isHidden());
    // The button only hides the dialog, which can be shown again; the window's close box deletes
    // it.
    ASSERT_FALSE(m_dialog.isNull());
    auto expected = mainBefore;
    // Only pieces 2 and 5, at indexes 1 and 4, may differ from the earlier snapshot.
    expected[1] = RgbColour(1, 2, 3);
    expected[4] = RgbColour(40, 50, 60);
    EXPECT_EQ(mainColours(), expected);

    // A turn lays the piece out again from its record and keeps the new colour.
    PieceSelect(m_game, 5);
    PieceRotate(m_game, 5, 5, 5);
    EXPECT_EQ(MinoColour(m_game.pieceLook(5)), RgbColour(40, 50, 60));
    PieceSelect(m_game, 2);
    PieceRotate(m_game, 2, 5, 5);
    EXPECT_EQ(MinoColour(m_game.pieceLook(2)), RgbColour(1, 2, 3));
    EXPECT_FALSE(std::filesystem::exists(m_colours.settingsFile())) << "closing saves nothing";
}

TEST_F(DialogColorTest, CloseBoxAppliesNothingAndDiscardsTheWindow)
{
    const auto mainBefore = mainColours();
    showDialog();
    m_dialog->PieceSet(7);
    setSliders(9, 8, 7);
    click("BtnSet");
    EXPECT_TRUE(m_dialog->close());
    // Closing only schedules the deletion, and no event loop is running here to carry it out, so
    // the pending delete is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_dialog.isNull());
    EXPECT_EQ(mainColours(), mainBefore);
    EXPECT_EQ(m_colours.UsrColor(7), RgbColour(9, 8, 7)) << "the table keeps what was set";
}

TEST_F(DialogColorTest, EscapeIsTheCloseBox)
{
    // From the dialog itself and from a focused slider, which does not take the key.
    for (const bool fromSlider : {false, true}) {
        SCOPED_TRACE(fromSlider ? "slider" : "dialog");
        // The first round ended with the dialog deleted, so the second needs a new one.
        if (m_dialog.isNull())
            m_dialog = new DialogColor(m_game, m_colours, &m_parent);
        const auto mainBefore = mainColours();
        showDialog();
        m_dialog->PieceSet(7);
        setSliders(9, 8, 7);
        click("BtnSet");
        // The cast gives both branches a common type, as a slider and a dialog pointer do not
        // convert to each other.
        QTest::keyClick(fromSlider ? static_cast<QWidget*>(slider(0)) : m_dialog.data(),
                        Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m_dialog.isNull());
        EXPECT_EQ(mainColours(), mainBefore) << "nothing applied";
        EXPECT_EQ(m_colours.UsrColor(7), RgbColour(9, 8, 7)) << "the table keeps what was set";
        // The table outlives the dialog, so entry 7 is put back; otherwise the second round would
        // set a colour that is already there.
        m_colours.setUsrColor(7, mainBefore[6]);
    }
}

TEST_F(DialogColorTest, StandardRestoreResetsAllTwelve)
{
    // None of these dark greys is a standard colour, so an entry that was not reset would be
    // noticed.
    for (int n = 1; n <= 12; ++n)
        m_colours.setUsrColor(n, RgbColour(n, n, n));
    const auto mainBefore = mainColours();
    m_dialog->PieceSet(4);
    showDialog();
    // A mixture that was never set must vanish too, as the restore reloads the sliders from the
    // table.
    setSliders(99, 99, 99);
    click("BtnRestore_0");
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(m_colours.UsrColor(n), kStandardColours[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_EQ(sliderColour(), kStandardColours[3]);
    EXPECT_EQ(MinoColour(*m_dialog->preview()), kStandardColours[3]);
    EXPECT_EQ(mainColours(), mainBefore);
    EXPECT_FALSE(std::filesystem::exists(m_colours.settingsFile()));
}

TEST_F(DialogColorTest, SavedRestoreReadsOnlyAValidFile)
{
    struct Case
    {
        const char* name;
        int fileSize; // -1: no file
        bool loads;
    };
    constexpr Case cases[] = {
        {"no file", -1, false},
        {"47 bytes", 47, false},
        {"49 bytes", 49, false},
        {"48 bytes", 48, true},
    };
    showDialog();
    for (const Case& c : cases) {
        // Clears away the file of the case before; removing a name that does not exist is no
        // error.
        std::filesystem::remove(m_colours.settingsFile());
        std::vector<std::uint8_t> bytes;
        // Every fourth byte, a colour's top one, is zero, and the others count up from 100: the
        // first colour is 100, 101, 102 and the second 104, 105, 106. The largest value is 148, so
        // nothing wraps.
        for (int i = 0; i < std::max(c.fileSize, 0); ++i)
            bytes.push_back(static_cast<std::uint8_t>(i % 4 == 3 ? 0 : 100 + i));
        if (c.fileSize >= 0)
            test::WriteBytes(m_colours.settingsFile(), bytes);
        for (int n = 1; n <= 12; ++n)
            m_colours.setUsrColor(n, RgbColour(n, 2 * n, 3 * n));
        const auto before = table();

        m_dialog->PieceSet(2);
        // This mixture is in neither the table nor the file, so it would be recognised if it
        // outlived the restore.
        setSliders(200, 201, 202);
        click("BtnRestore_1");
        if (c.loads) {
            EXPECT_EQ(m_colours.UsrColor(1), RgbColour(100, 101, 102)) << c.name;
            EXPECT_EQ(m_colours.UsrColor(2), RgbColour(104, 105, 106)) << c.name;
        } else {
            EXPECT_EQ(table(), before) << c.name;
        }
        // Sliders and preview come back from the table, dropping the unset mixture.
        EXPECT_EQ(sliderColour(), m_colours.UsrColor(2)) << c.name;
        EXPECT_EQ(MinoColour(*m_dialog->preview()), m_colours.UsrColor(2)) << c.name;
    }
}

TEST_F(DialogColorTest, SaveWritesTheTableWithColoursNeverApplied)
{
    const auto mainBefore = mainColours();
    showDialog();
    m_dialog->PieceSet(3);
    setSliders(0x11, 0x22, 0x33);
    click("BtnSet");
    m_dialog->PieceSet(4);
    setSliders(0x44, 0x55, 0x66); // mixed, never set: not saved
    click("BtnSave");

    const std::vector<std::uint8_t> bytes = test::ReadBytes(m_colours.settingsFile());
    ASSERT_EQ(bytes.size(), 48u);
    // Piece 3 starts at byte (3 - 1) * 4 = 8, with red first and the zero top byte last.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 8, bytes.begin() + 12),
              (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x00}));
    // Piece 4 was only mixed, so its four bytes must still be the standard colour.
    const Colour four = kStandardColours[3];
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 12, bytes.begin() + 16),
              (std::vector<std::uint8_t>{static_cast<std::uint8_t>(ColourRed(four)),
                                         static_cast<std::uint8_t>(ColourGreen(four)),
                                         static_cast<std::uint8_t>(ColourBlue(four)), 0x00}));
    EXPECT_EQ(mainColours(), mainBefore);
}

// A save that cannot be made says so and names the file; the colours stay in the dialog.
TEST_F(DialogColorTest, FailedSaveSaysSoInAMessageBox)
{
    struct Blocker
    {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    // A save that followed the links would go wrong in different ways: the first leads into a
    // folder that does not exist, and a write to the device would seem to work while keeping
    // nothing.
    const Blocker blockers[] = {
        {"directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"dangling link",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("gone/away", p); }},
        {"link to a device",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); }},
    };
    showDialog();
    for (const Blocker& b : blockers) {
        SCOPED_TRACE(b.name);
        // Removes a link itself, not what it points to, so the device is left alone.
        std::filesystem::remove_all(m_colours.settingsFile());
        b.make(m_colours.settingsFile());
        // Has to exist before the click, because a modal box holds up the click until it is
        // answered. A new one for each round starts with no texts collected.
        test::BoxAnswerer boxes;
        m_dialog->PieceSet(2);
        setSliders(1, 2, 3);
        click("BtnSet");
        click("BtnSave");
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.texts[0], QStringLiteral("File Can't Open :") +
                                      QString::fromStdString(m_colours.settingsFile().string()));
        EXPECT_EQ(boxes.captions[0], QStringLiteral("Ostrivan Packing"));
        EXPECT_EQ(m_colours.UsrColor(2), RgbColour(1, 2, 3));
        // The dangling link points to gone/away beside the settings file; the save must not create
        // that folder.
        EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "gone"));
    }

    // A save that works shows nothing.
    std::filesystem::remove_all(m_colours.settingsFile());
    test::BoxAnswerer boxes;
    click("BtnSave");
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(test::ReadBytes(m_colours.settingsFile()).size(), 48u);
}

TEST_F(DialogColorTest, CloseButtonEndsTheModalShowingAndTheNextOpeningStartsAtPieceOne)
{
    m_dialog->PieceSet(1);
    test::BoxAnswerer inside;
    // Runs while exec() is holding up the test: two steps lead from piece 1 to piece 3, then the
    // button closes the dialog.
    inside.onDialog([this](QDialog&) {
        QTest::mouseClick(button("BtnPiece_1"), Qt::LeftButton);
        QTest::mouseClick(button("BtnPiece_1"), Qt::LeftButton);
        click("BtnClose");
    });
    // A way out if the button does not end exec(): after five seconds the dialog ends with -1,
    // which the next check reports. With the dialog as context, the timer does nothing once the
    // dialog is gone.
    QTimer::singleShot(5000, m_dialog, [this] { m_dialog->done(-1); });
    EXPECT_NE(m_dialog->exec(), -1);
    EXPECT_EQ(m_dialog->curPiece(), 3);
    // Closing keeps piece 3 as the current one, so it is the call made before an opening that goes
    // back to piece 1.
    m_dialog->PieceSet(1);
    EXPECT_EQ(m_dialog->curPiece(), 1);
    EXPECT_EQ(sliderColour(), m_colours.UsrColor(1));
}

TEST_F(DialogColorTest, HasItsCaptionSizePlaceAndControls)
{
    EXPECT_EQ(m_dialog->windowTitle(), QString::fromUtf8("ｶﾗｰ設定"));
    EXPECT_EQ(m_dialog->size(), QSize(402, 262));
    // Equal limits keep the user from resizing the dialog.
    EXPECT_EQ(m_dialog->minimumSize(), m_dialog->maximumSize());
    EXPECT_EQ(m_dialog->pos(), QPoint(184, 250));
    EXPECT_FALSE(m_dialog->windowIcon().isNull());
    test::ExpectFixedDialogFrame(*m_dialog);

    struct Place
    {
        const char* name;
        QRect geometry;
        // Null where there is no text to compare. An entry with a caption must be a label or a
        // push button, since its text is read from one of these.
        const char* caption;
    };
    constexpr Place places[] = {
        {"Label1_0", {216, 32, 17, 17}, "R"},
        {"Label1_1", {216, 72, 17, 17}, "G"},
        {"Label1_2", {216, 112, 17, 17}, "B"},
        {"Slider1_0", {240, 24, 137, 17}, nullptr},
        {"Slider1_1", {240, 64, 137, 17}, nullptr},
        {"Slider1_2", {240, 104, 137, 17}, nullptr},
        {"BtnPiece_0", {96, 152, 49, 33}, nullptr},
        {"BtnPiece_1", {160, 152, 49, 33}, nullptr},
        {"BtnSet", {280, 152, 57, 33}, "設定"},
        {"BtnRestore_0", {16, 208, 89, 33}, "標準値に戻す"},
        {"BtnRestore_1", {112, 208, 89, 33}, "保存値に戻す"},
        {"BtnSave", {208, 208, 81, 33}, "保存する"},
        {"BtnClose", {304, 208, 81, 33}, "閉じる"},
    };
    for (const Place& p : places) {
        QWidget* w = Child<QWidget>(*m_dialog, QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.geometry) << p.name;
        if (const auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_FALSE(b->isDefault()) << p.name;
            // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would
            // then press one of them.
            EXPECT_FALSE(b->autoDefault()) << p.name;
        }
        if (p.caption) {
            const auto* label = qobject_cast<QLabel*>(w);
            const auto* b = qobject_cast<QPushButton*>(w);
            EXPECT_EQ(label ? label->text() : b->text(), QString::fromUtf8(p.caption)) << p.name;
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slider(i)->orientation(), Qt::Horizontal);
        EXPECT_EQ(slider(i)->minimum(), 0);
        EXPECT_EQ(slider(i)->maximum(), 255);
    }
}

// ---- The triangle pictures ----

TEST(TriangleButton, PicturesAreBlueTrianglesWithABlackEdgeOnLightGrey)
{
    for (const auto direction :
         {TriangleButton::Direction::Left, TriangleButton::Direction::Right}) {
        const QImage picture =
            TriangleButton::Picture(direction).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(48, 48));
        EXPECT_EQ(picture.pixel(24, 24), kBlue);
        for (const QPoint corner : {QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47)})
            EXPECT_EQ(picture.pixel(corner), kLightGrey);

        // The bounds start outside the picture on the wrong sides, so the first pixel that is not
        // grey sets both.
        int top = 48;
        int bottom = -1;
        int blacks = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const QRgb p = picture.pixel(x, y);
                // Only three exact colours are allowed, so a smoothed edge with shades in between
                // would fail.
                EXPECT_TRUE(p == kLightGrey || p == kBlue || p == qRgb(0, 0, 0)) << x << "," << y;
                if (p != kLightGrey) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
                if (p == qRgb(0, 0, 0))
                    ++blacks;
            }
        }
        EXPECT_EQ(bottom - top + 1, 26);
        // Rows 11 to 36 are covered, which leaves 11 free rows above and 11 below.
        EXPECT_EQ(top, 11) << "centred";
        // More black pixels than rows means that the edge cannot be a single pixel in each row.
        EXPECT_GT(blacks, 26);
    }
    const QImage left = TriangleButton::Picture(TriangleButton::Direction::Left);
    const QImage right = TriangleButton::Picture(TriangleButton::Direction::Right);
    EXPECT_EQ(right, left.mirrored(true, false));
    // The tip points the named way: near the top only the base side is covered.
    const QImage l = left.convertToFormat(QImage::Format_RGB32);
    // On the middle row the triangle reaches far left, close to its tip. On row 13, near the top,
    // column 20 is still grey and column 29 is blue, so the base is on the right.
    EXPECT_EQ(l.pixel(18, 24), kBlue);
    EXPECT_EQ(l.pixel(20, 13), kLightGrey);
    EXPECT_EQ(l.pixel(29, 13), kBlue);
}

TEST_F(DialogColorTest, TriangleButtonsShowTheirPicturesCentred)
{
    showDialog();
    for (const char* name : {"BtnPiece_0", "BtnPiece_1"}) {
        const QImage image = button(name)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The button is 15 rows lower than the 48-pixel picture, so the picture is cut at top and
        // bottom; the triangle's 26 rows still fit when it is centred.
        ASSERT_EQ(image.size(), QSize(49, 33)) << name;
        EXPECT_EQ(image.pixel(24, 16), kBlue) << name;
        for (const QPoint p : {QPoint(3, 3), QPoint(45, 3), QPoint(3, 29), QPoint(45, 29)})
            EXPECT_EQ(image.pixel(p), kLightGrey) << name << " " << p.x() << "," << p.y();
    }
}

} // namespace
} // namespace ostrivan
