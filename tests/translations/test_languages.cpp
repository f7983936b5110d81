// The game in Japanese and in English: which language the system's languages choose, every text
// and accessible name of the whole window in each, that each fits its control, and the switch
// from the menu while a board is half laid and the history dialog is open.
#include "app/LanguageMenu.h"
#include "app/PlayWindowFixture.h"
#include "app/SolverStatus.h"
#include "colours/DialogColor.h"
#include "help/AppInfo.h"
#include "help/DialogAbout.h"
#include "help/HowToPlayText.h"
#include "history/DialogHist.h"
#include "history/HistoryMessages.h"
#include "history/PatternFiles.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Retranslate.h"
#include "platform/Translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cstring>

namespace ostrivan::test {
namespace {

TEST(LanguageForSystem, TakesTheFirstItHasAndEnglishForAnyOther)
{
    struct Case
    {
        QStringList ui;
        Language expected;
    };
    const Case cases[] = {
        {{}, Language::Japanese},
        {{"C"}, Language::Japanese},
        {{"POSIX"}, Language::Japanese},
        {{"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
        {{"en-GB", "en-Latn-GB"}, Language::English},
        {{"en_US"}, Language::English},
        {{"de-DE", "de-Latn-DE", "de"}, Language::English},
        // LANGUAGE=fr:ja: French is not there, Japanese is.
        {{"fr", "fr-Latn-FR", "fr-FR", "ja", "ja-Jpan-JP", "ja-JP"}, Language::Japanese},
        {{"fr", "en"}, Language::English},
        {{"JA-jp"}, Language::Japanese},
        // "jam" (Jamaican) is no Japanese.
        {{"jam"}, Language::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageForSystem(c.ui), c.expected) << c.ui.join(u',').toStdString();
}

TEST(LanguageChoice, StoredWordsRoundTripAndAnUnknownOneIsAutomatic)
{
    for (LanguageChoice c :
         {LanguageChoice::Automatic, LanguageChoice::Japanese, LanguageChoice::English})
        EXPECT_EQ(LanguageChoiceFromKey(LanguageChoiceKey(c)), c);
    for (const char* odd : {"", "EN", "fr", "japanese"})
        EXPECT_EQ(LanguageChoiceFromKey(QLatin1String(odd)), LanguageChoice::Automatic) << odd;
    // A fixed choice holds whatever the system says.
    EXPECT_EQ(LanguageFor(LanguageChoice::Japanese, {"en-GB"}), Language::Japanese);
    EXPECT_EQ(LanguageFor(LanguageChoice::English, {"ja"}), Language::English);
    EXPECT_EQ(LanguageFor(LanguageChoice::Automatic, {"ja"}), Language::Japanese);
}

TEST(Translations, QtsOwnTextsFollowTheLanguage)
{
    const auto cancel = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return QCoreApplication::translate("QPlatformTheme", "Cancel");
    };
    Translations::instance().use(Language::Japanese);
    if (cancel() == QStringLiteral("Cancel"))
        GTEST_SKIP() << "Qt's Japanese translation (qt6-translations-l10n) is not installed";
    EXPECT_EQ(cancel(), QString::fromUtf8("キャンセル"));
    Translations::instance().use(Language::English);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(CurrentLanguage(), Language::English);
    // Back again: the translators are kept, not loaded anew.
    Translations::instance().use(Language::Japanese);
    EXPECT_EQ(cancel(), QString::fromUtf8("キャンセル"));
}

TEST(Translations, ChoosingTheLanguageInUseWordsNothingAgain)
{
    Translations::instance().use(Language::Japanese);
    QWidget window;
    int worded = 0;
    OnLanguageChange(&window, [&worded] { ++worded; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ASSERT_EQ(worded, 1);
    Translations::instance().use(Language::Japanese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(worded, 1);
    Translations::instance().use(Language::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_GT(worded, 1);
    Translations::instance().use(Language::Japanese);
}

TEST(Translations, RegistrationResultsReadInEnglish)
{
    Translations::instance().use(Language::English);
    struct Case
    {
        Registration result;
        const char* text;
    };
    const Case cases[] = {
        {Registration::New(1), "Registered as new solution number 1."},
        {Registration::Duplicate(2, PatternForm::Same),
         "This solution is already registered as number 2."},
        {Registration::Duplicate(2, PatternForm::MirrorLR),
         "This is registered solution 2, mirrored left to right."},
        {Registration::Duplicate(12, PatternForm::Rotate180),
         "This is registered solution 12, given a half turn."},
        {Registration::Duplicate(7, PatternForm::MirrorUD),
         "This is registered solution 7, mirrored top to bottom."},
        {Registration::Busy(),
         "Another copy of the game is registering a solution. Please try again in a moment."},
        {Registration::Failed("/home/p/.local/share/ostrivan/Ostrivan.lst"),
         "Cannot open the file /home/p/.local/share/ostrivan/Ostrivan.lst"},
        {Registration::OtherBoard(), "This solution is of another board and cannot be registered."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegistrationMessage(c.result), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(StatusText(CompletionCount{1, 0}), QStringLiteral("1 completion (0 not registered)"));
    EXPECT_EQ(StatusText(CompletionCount{9356, 9352}),
              QStringLiteral("9356 completions (9352 not registered)"));
    EXPECT_EQ(StatusText(std::nullopt), QString::fromUtf8("Counting…"));
    EXPECT_EQ(StatusText(CompletionCount{0, 0}),
              QStringLiteral("This position cannot be completed"));
    Translations::instance().use(Language::Japanese);
    EXPECT_EQ(StatusText(CompletionCount{1, 0}),
              QString::fromUtf8("完成できる配置: 1 通り (未登録 0)"));
}

// The hint's count in a dead position, one way and many, as the hint words it.
TEST(Translations, TheHintsCountOfWaysTakesItsNumber)
{
    const auto words = [](int ways) {
        return QCoreApplication::translate("ostrivan::HintAction",
                                           "%1 を外すと %n 通りに完成できます", nullptr, ways)
            .arg(QStringLiteral("X"));
    };
    Translations::instance().use(Language::English);
    EXPECT_EQ(words(1), QStringLiteral("Take away X and the board can be completed in 1 way"));
    EXPECT_EQ(words(12), QStringLiteral("Take away X and the board can be completed in 12 ways"));
    Translations::instance().use(Language::Japanese);
    EXPECT_EQ(words(1), QString::fromUtf8("X を外すと 1 通りに完成できます"));
    EXPECT_EQ(words(12), QString::fromUtf8("X を外すと 12 通りに完成できます"));
}

bool IsJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

bool HasJapanese(const QString& s)
{
    return std::any_of(s.begin(), s.end(), IsJapanese);
}

// The words a reader sees: no access-key marks.
QString Shown(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    text.remove(QLatin1Char('&'));
    return text;
}

void CollectAccessible(QAccessibleInterface* iface, QStringList& out, int depth = 0)
{
    if (iface == nullptr || !iface->isValid() || depth > 12)
        return;
    for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description}) {
        const QString s = iface->text(t);
        if (!s.isEmpty())
            out << s;
    }
    for (int i = 0; i < iface->childCount(); ++i)
        CollectAccessible(iface->child(i), out, depth + 1);
}

// Every text a window shows and every name and description it gives assistive technology: its
// caption, its labels, buttons, menus and their items, its text boxes line by line, and the
// accessibility tree under it.
QStringList WindowTexts(QWidget* window)
{
    QStringList out;
    out << window->windowTitle();
    for (QLabel* label : window->findChildren<QLabel*>())
        out << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        out << button->text();
    for (QAction* action : window->findChildren<QAction*>())
        out << action->text();
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        out << menu->title();
        CollectAccessible(QAccessible::queryAccessibleInterface(menu), out);
    }
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        out << box->toPlainText().split(QLatin1Char('\n'));
    for (QWidget* widget : window->findChildren<QWidget*>())
        out << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
    CollectAccessible(QAccessible::queryAccessibleInterface(window), out);
    out.removeAll(QString());
    return out;
}

// What does not fit its control in the language in use: a label's or button's widest line
// against the room its style gives the text, a text box's line that wraps.
QStringList Misfits(QWidget* window)
{
    QStringList out;
    const auto name = [](const QWidget* w) {
        return w->window()->objectName() + QLatin1Char('/') + w->objectName();
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        // A label that wraps its words (a message box's, past the width Qt gives a box on this
        // screen) fits when its height holds every line it wraps into.
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                out << QStringLiteral("%1 \"%2\": %3 high > %4")
                           .arg(name(label), label->text())
                           .arg(needed)
                           .arg(label->height());
            continue;
        }
        const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
        for (const QString& line : label->text().split(QLatin1Char('\n'))) {
            const int width = label->fontMetrics().horizontalAdvance(line);
            if (width > room)
                out << QStringLiteral("%1 \"%2\": %3 > %4")
                           .arg(name(label), line)
                           .arg(width)
                           .arg(room);
        }
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int width = button->fontMetrics().horizontalAdvance(Shown(button->text()));
        if (width > room)
            out << QStringLiteral("%1 \"%2\": %3 > %4")
                       .arg(name(button), button->text())
                       .arg(width)
                       .arg(room);
    }
    for (QListView* list : window->findChildren<QListView*>()) {
        const QAbstractItemModel* model = list->model();
        for (int row = 0; model != nullptr && row < std::min(model->rowCount(), 100); ++row) {
            const QString line = model->index(row, 0).data().toString();
            const int width = list->fontMetrics().horizontalAdvance(line);
            if (width > list->viewport()->width())
                out << QStringLiteral("%1 \"%2\": %3 > %4")
                           .arg(name(list), line)
                           .arg(width)
                           .arg(list->viewport()->width());
        }
    }
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            if (block.layout() != nullptr && block.layout()->lineCount() > 1)
                out << QStringLiteral("%1 wraps \"%2\"").arg(name(box), block.text());
        }
    }
    return out;
}

// A menu item's words as the menu draws them: the access key underlined, not written.
QString InMenu(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Opens each menu of the bar and closes it again, as a player looking through them would: what a
// menu builds only when it first opens (the language submenu) is then there.
void OpenEachMenu(QWidget* window)
{
    auto* bar = window->findChild<QMenuBar*>();
    if (bar == nullptr)
        return;
    for (QAction* a : bar->actions()) {
        if (QMenu* menu = a->menu()) {
            menu->popup(bar->mapToGlobal(bar->actionGeometry(a).bottomLeft()));
            QCoreApplication::processEvents();
            menu->hide();
        }
    }
}

// What does not fit in the menu bar and the menus: a title that the bar cannot show in full (or
// only behind its extension button), an item whose words and keys are wider than its row.
QStringList MenuMisfits(QWidget* window)
{
    QStringList out;
    auto* bar = window->findChild<QMenuBar*>();
    if (bar == nullptr)
        return {QStringLiteral("no menu bar")};
    OpenEachMenu(window);
    for (QAction* a : bar->actions()) {
        const QRect r = bar->actionGeometry(a);
        const int width = bar->fontMetrics().horizontalAdvance(InMenu(a->text()));
        if (!r.isValid() || r.right() >= bar->width() || width > r.width())
            out << QStringLiteral("menu bar \"%1\": %2 in %3,%4 %5 wide of %6")
                       .arg(a->text())
                       .arg(width)
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(bar->width());
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        menu->ensurePolished();
        menu->adjustSize();
        const QFontMetrics metrics = menu->fontMetrics();
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QRect r = menu->actionGeometry(a);
            const QString keys = a->shortcut().toString(QKeySequence::NativeText);
            const int width = metrics.horizontalAdvance(InMenu(a->text())) +
                              (keys.isEmpty() ? 0 : metrics.horizontalAdvance(keys));
            if (!r.isValid() || !menu->rect().contains(r) || width > r.width())
                out << QStringLiteral("%1 \"%2\": %3 > %4")
                           .arg(menu->objectName(), a->text())
                           .arg(width)
                           .arg(r.width());
        }
    }
    return out;
}

// The words of every message box the game shows, at their widest: each registration result,
// the file messages with a path as long as a player's data directory makes it, and the hint's
// answer in a dead position naming three pieces.
QStringList GameMessages(const std::filesystem::path& dir)
{
    const std::filesystem::path list = dir / kListFileName;
    QStringList out = {
        RegistrationMessage(Registration::New(2339)),
        RegistrationMessage(Registration::Busy()),
        RegistrationMessage(Registration::Failed(list.string())),
        RegistrationMessage(Registration::OtherBoard()),
        FileCantOpenMessage(dir / "Ostrivan.ini"),
        RecordGetErrorMessage(),
        IncompleteMessage(),
        CompleteQuestion(),
    };
    for (PatternForm form :
         {PatternForm::Same, PatternForm::MirrorLR, PatternForm::MirrorUD, PatternForm::Rotate180})
        out << RegistrationMessage(Registration::Duplicate(2339, form));
    const auto hint = [](const char* text, int n = -1) {
        return QCoreApplication::translate("ostrivan::HintAction", text, nullptr, n);
    };
    QStringList pieces;
    for (const auto& [n, letter] : {std::pair{10, 'W'}, std::pair{11, 'Y'}, std::pair{12, 'Z'}})
        pieces << hint("ピース %1 (%2)").arg(n).arg(QLatin1Char(letter));
    out << NoCompletionText() + QLatin1Char('\n') +
               hint("%1 を外すと %n 通りに完成できます", 9356).arg(pieces.join(hint("、")));
    out << QCoreApplication::translate("ostrivan::DialogGallery", "画像を保存できませんでした: %1")
               .arg(QString::fromStdString((dir / "Ostrivan-No2339.png").string()));
    return out;
}

// The whole game window with a well-filled history, its dialogs opened one by one.
class LanguageWindow : public PlayWindow
{
protected:
    void SetUp() override
    {
        // The widest the history's labels get: a record for every arrangement.
        const std::vector<std::uint8_t> entry(kEntrySize, 0);
        std::vector<std::uint8_t> list;
        double date = kFixedNow;
        for (std::int64_t i = 0; i < DistinctPackingCount(kStandardBoard); ++i) {
            std::uint8_t bytes[kEntrySize];
            std::memcpy(bytes, &date, sizeof bytes);
            list.insert(list.end(), bytes, bytes + kEntrySize);
        }
        WriteBytes(m_dir.path() / kListFileName, list);
        Translations::instance().use(Language::Japanese);
        // As the game's start does: the menus and message boxes then draw in the language's font.
        ApplicationFontFollowsLanguage();
        PlayWindow::SetUp();
    }

    void TearDown() override
    {
        Translations::instance().use(Language::Japanese);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        PlayWindow::TearDown();
    }

    void choose(const char* name)
    {
        OpenEachMenu(m_window.get());
        action(name)->trigger();
        // Qt posts the change to every window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // Runs `inside` while the modal dialog that `open` shows is open, then closes it.
    void whileOpen(const char* open, const std::function<void(QDialog&)>& inside)
    {
        bool ran = false;
        m_boxes.onDialog([&](QDialog& dialog) {
            QCoreApplication::processEvents();
            inside(dialog);
            ran = true;
            dialog.hide();
        });
        action(open)->trigger();
        m_boxes.onDialog({});
        EXPECT_TRUE(ran) << open;
    }

    // The texts and misfits of the main window and of each dialog, opened in turn.
    void readEverything(QStringList& texts, QStringList& misfits)
    {
        const auto read = [&](QWidget& w) {
            texts << WindowTexts(&w);
            misfits << Misfits(&w);
        };
        // The status bar with all it can show: the count and the clock.
        for (const char* option : {"MenuSolutionCount", "MenuPlayTime"}) {
            if (!action(option)->isChecked())
                action(option)->trigger();
        }
        // The status bar lays its labels out anew from its queue.
        QCoreApplication::processEvents();
        read(*m_window);
        whileOpen("MenuPatternRef", read);
        whileOpen("MenuColor", read);
        whileOpen("MenuHelpVersion", read);
        action("MenuAppHowto")->trigger();
        DialogAbout* howTo = m_window->howToPlayDialog();
        EXPECT_NE(howTo, nullptr);
        if (howTo != nullptr) {
            QCoreApplication::processEvents();
            read(*howTo);
            howTo->hide();
        }
        action("MenuGallery")->trigger();
        QCoreApplication::processEvents();
        if (auto* gallery = m_window->findChild<QDialog*>(QStringLiteral("DialogGallery"))) {
            // Its progress once the records have been counted off the user-interface thread.
            auto* progress = gallery->findChild<QLabel*>(QStringLiteral("GalleryProgress"));
            EXPECT_TRUE(progress != nullptr &&
                        QTest::qWaitFor([progress] { return !progress->text().isEmpty(); }));
            read(*gallery);
            gallery->hide();
        } else {
            ADD_FAILURE() << "no gallery";
        }
        misfits << MenuMisfits(m_window.get());
        // The message boxes: registering an unfinished board, then every other message.
        const qsizetype before = m_boxes.texts.size();
        int inspected = 0;
        m_boxes.inspect([&](QMessageBox& box) {
            if (box.layout() != nullptr)
                box.layout()->activate();
            read(box);
            ++inspected;
        });
        action("MenuPatternSave")->trigger();
        const QStringList messages = GameMessages(m_dir.path());
        for (const QString& message : messages)
            ShowMessage(m_window.get(), QString::fromUtf8(kAppTitle), message);
        m_boxes.inspect({});
        EXPECT_EQ(inspected, messages.size() + 1);
        texts << m_boxes.texts.mid(before) << m_boxes.captions.mid(before);
    }
};

// The words of the language submenu, in both languages whatever the language in use.
QStringList LanguageMenuTexts(QWidget* window)
{
    QStringList out;
    auto* menu = window->findChild<QMenu*>(QStringLiteral("MenuLanguage"));
    if (menu == nullptr)
        return out;
    out << menu->title() << menu->accessibleName() << menu->menuAction()->text();
    for (QAction* a : menu->actions())
        out << a->text() << Shown(a->text());
    CollectAccessible(QAccessible::queryAccessibleInterface(menu), out);
    return out;
}

TEST_F(LanguageWindow, EnglishLeavesNoJapaneseAndEveryTextFits)
{
    choose("MenuLanguageEnglish");
    QStringList texts;
    QStringList misfits;
    readEverything(texts, misfits);
    const QStringList bilingual = LanguageMenuTexts(m_window.get());
    QStringList japanese;
    for (const QString& t : texts) {
        if (HasJapanese(t) && !bilingual.contains(t))
            japanese << t;
    }
    japanese.removeDuplicates();
    EXPECT_TRUE(japanese.isEmpty()) << japanese.join(u'\n').toStdString();
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(u'\n').toStdString();
    // The checks above read something: the English texts are there.
    EXPECT_TRUE(texts.contains(QStringLiteral("&Game")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Piece Colours")));
    EXPECT_TRUE(texts.contains(QStringLiteral("The board is not complete yet.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Time 0:00")));
}

// The square's history dialog has a quarter turn more and a narrower close button: their words
// fit in both languages, and the English dialog holds no Japanese.
TEST_F(LanguageWindow, TheSquaresHistoryFitsInBothLanguages)
{
    choose("MenuBoard8x8");
    for (const char* language : {"MenuLanguageJapanese", "MenuLanguageEnglish"}) {
        choose(language);
        whileOpen("MenuPatternRef", [&](QDialog& history) {
            EXPECT_NE(history.findChild<QPushButton*>(QStringLiteral("Command1_3")), nullptr);
            EXPECT_TRUE(Misfits(&history).isEmpty())
                << language << Misfits(&history).join(u'\n').toStdString();
            if (qstrcmp(language, "MenuLanguageEnglish") == 0) {
                for (const QString& text : WindowTexts(&history))
                    EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
            }
        });
    }
}

TEST_F(LanguageWindow, JapaneseShowsNoNewEnglishAndEveryTextFits)
{
    QStringList texts;
    QStringList misfits;
    readEverything(texts, misfits);
    // The Latin texts of the Japanese game, and the language submenu's.
    QStringList latin = {
        QStringLiteral("Ostrivan Packing"),
        QStringLiteral("Version 1.0.0"),
        QStringLiteral("OK"),
        QStringLiteral("R"),
        QStringLiteral("G"),
        QStringLiteral("B"),
        QStringLiteral("&English"),
        QStringLiteral("English"),
        QStringLiteral("Record Data Get Error!"),
    };
    latin << LanguageMenuTexts(m_window.get());
    QStringList english;
    for (const QString& t : texts) {
        const QString shown = Shown(t);
        // The file message of the Japanese game is English, followed by the file's path.
        if (!HasJapanese(shown) && shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) &&
            !latin.contains(t) && !latin.contains(shown) &&
            !t.startsWith(QLatin1String("File Can't Open :")))
            english << t;
    }
    english.removeDuplicates();
    EXPECT_TRUE(english.isEmpty()) << english.join(u'\n').toStdString();
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(u'\n').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("ｹﾞｰﾑ(&G)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("未完成です")));
    EXPECT_TRUE(texts.contains(QStringLiteral("経過 0:00")));
}

struct Position
{
    std::vector<std::tuple<bool, int, int>> pieces;
    QImage board;
    friend bool operator==(const Position&, const Position&) = default;
};

TEST_F(LanguageWindow, SwitchesLiveWithAHalfLaidBoardAndTheHistoryOpen)
{
    drag(2, SnapPoint(2, 2));
    drag(11, SnapPoint(8, 1));
    ASSERT_TRUE(game().pieceOnBoard(2));
    ASSERT_FALSE(game().pieceOnBoard(5));
    const auto position = [this] {
        Position p;
        for (int n = 1; n <= kPieceCount; ++n)
            p.pieces.emplace_back(game().pieceOnBoard(n), corner(n).x(), corner(n).y());
        p.board = grabSurface();
        return p;
    };
    const Position before = position();
    auto* menu = m_window->menuBar()->actions().value(0);
    ASSERT_NE(menu, nullptr);

    whileOpen("MenuPatternRef", [&](QDialog& history) {
        auto* close = history.findChild<QPushButton*>(QStringLiteral("CancelButton"));
        auto* count = history.findChild<QLabel*>(QStringLiteral("Label2"));
        ASSERT_NE(close, nullptr);
        const QString shownCount = count->text();
        const QRect layoutWidth = count->geometry();

        choose("MenuLanguageEnglish");
        EXPECT_EQ(history.windowTitle(), QStringLiteral("History"));
        EXPECT_EQ(close->text(), QStringLiteral("Close"));
        EXPECT_EQ(menu->text(), QStringLiteral("&Game"));
        EXPECT_EQ(m_window->findChild<QLabel*>(QStringLiteral("SolverStatusText"))
                      ->text()
                      .contains(u'通'),
                  false);
        EXPECT_EQ(count->text(), shownCount);
        EXPECT_TRUE(Misfits(&history).isEmpty()) << Misfits(&history).join(u'\n').toStdString();
        EXPECT_TRUE(action("MenuLanguageEnglish")->isChecked());

        choose("MenuLanguageJapanese");
        EXPECT_EQ(history.windowTitle(), QStringLiteral("履歴"));
        EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
        EXPECT_EQ(menu->text(), QStringLiteral("ｹﾞｰﾑ(&G)"));
        // Back to the Japanese layout to the pixel.
        EXPECT_EQ(count->geometry(), layoutWidth);
        EXPECT_EQ(count->font(), LayoutFont());
    });
    EXPECT_TRUE(before == position()) << "the board changed with the language";
    // Neither switch is a step of the game.
    EXPECT_FALSE(action("MenuRedo")->isEnabled());
}

// The family a widget's text is drawn in.
QString DrawnFamily(const QWidget& widget)
{
    return widget.fontInfo().family();
}

TEST_F(LanguageWindow, MenusAndMessagesDrawInTheLanguagesFontAndJapaneseKeepsItsPixels)
{
    QCoreApplication::processEvents();
    const QImage japanese = m_window->grab().toImage();
    QMenuBar* bar = m_window->menuBar();
    const int barHeight = bar->height();
    auto* gameMenu = m_window->findChild<QMenu*>(QStringLiteral("MenuGame"));
    ASSERT_NE(gameMenu, nullptr);
    QStringList boxFamilies;
    m_boxes.inspect([&](QMessageBox& box) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            boxFamilies << DrawnFamily(*label);
    });
    const auto families = [&] {
        boxFamilies.clear();
        ShowMessage(m_window.get(), QString::fromUtf8(kAppTitle), IncompleteMessage());
        return QStringList{DrawnFamily(*bar), DrawnFamily(*gameMenu), boxFamilies.value(0)};
    };
    const QString ipa = QFontInfo(ApplicationFont(Language::Japanese)).family();
    EXPECT_TRUE(ipa.contains(QLatin1String("IPA"))) << ipa.toStdString();
    EXPECT_EQ(families(), QStringList(3, ipa));

    choose("MenuLanguageEnglish");
    EXPECT_EQ(families(), QStringList(3, QStringLiteral("DejaVu Sans")));

    choose("MenuLanguageJapanese");
    EXPECT_EQ(families(), QStringList(3, ipa));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->height(), barHeight);
    EXPECT_TRUE(m_window->grab().toImage() == japanese) << "the Japanese window changed";
    m_boxes.inspect({});
}

// The language item of the Options menu holds its three choices as soon as the menu opens, the
// stored one (none yet: automatic) checked, and opening the menu again makes no second submenu.
TEST_F(LanguageWindow, TheLanguageItemHoldsItsChoicesOnceTheOptionsMenuOpens)
{
    QAction* item = action("MenuLanguageItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromUtf8("言語 / Lan&guage"));
    OpenEachMenu(m_window.get());
    QMenu* menu = item->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("MenuLanguage"));
    EXPECT_EQ(menu->accessibleName(), QString::fromUtf8("言語 / Language"));
    QStringList captions;
    QStringList checked;
    for (QAction* a : menu->actions()) {
        captions << a->text();
        EXPECT_TRUE(a->isCheckable());
        if (a->isChecked())
            checked << a->objectName();
    }
    EXPECT_EQ(captions, (QStringList{QString::fromUtf8("自動 / &Automatic"),
                                     QString::fromUtf8("日本語(&J)"), QStringLiteral("&English")}));
    EXPECT_EQ(checked, QStringList{QStringLiteral("MenuLanguageAuto")});
    OpenEachMenu(m_window.get());
    EXPECT_EQ(item->menu(), menu);
    EXPECT_EQ(m_window->findChildren<QMenu*>(QStringLiteral("MenuLanguage")).size(), 1);
}

TEST_F(LanguageWindow, TheChoiceIsRememberedAndTheNextWindowStartsInIt)
{
    choose("MenuLanguageEnglish");
    // A second window of the same data directory, as the next start would make it.
    FormMain next(m_dir.path());
    OpenEachMenu(&next);
    auto* english = next.findChild<QAction*>(QStringLiteral("MenuLanguageEnglish"));
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(english->isChecked());
    EXPECT_EQ(StoredLanguageChoice(m_dir.path()), LanguageChoice::English);
    choose("MenuLanguageAuto");
    EXPECT_EQ(StoredLanguageChoice(m_dir.path()), LanguageChoice::Automatic);
    // The suite runs with no system language set: automatic is Japanese.
    EXPECT_EQ(action("GameNew")->text(), QStringLiteral("新たに始める(&N)"));
}

// The English how-to-play text names the menu items as the English menus have them.
TEST_F(LanguageWindow, TheEnglishHowToPlayNamesTheMenusAsTheyAre)
{
    choose("MenuLanguageEnglish");
    const QString text = HowToPlayText().simplified();
    struct Named
    {
        const char* menu;
        const char* item;
        const char* words; // how the text names it
    };
    const Named named[] = {
        {"MenuGame", "GameNew", "choose New Game in the Game menu"},
        {"MenuGame", "MenuUndo", "Undo (Ctrl+Z) in the Game menu"},
        {"MenuGame", "MenuRedo", "Redo (Ctrl+Y)"},
        {"MenuGame", "MenuHint", "Hint (Ctrl+H) in the Game menu"},
        {"MenuGame", "MenuTidy", "Tidy Up Pieces in the Game menu"},
        {"MenuOpt", "MenuSolutionCount", "Show Completion Count in the Options menu"},
        {"MenuHist", "MenuPatternRef", "from History in the menu bar"},
        {"MenuOpt", "MenuPlayTime", "Show Elapsed Time in the Options menu"},
        {"MenuOpt", "MenuKeepPosition", "Restore the Board at the Next Start in the Options menu"},
    };
    for (const Named& n : named) {
        const QString words = QString::fromLatin1(n.words);
        EXPECT_TRUE(text.contains(words)) << n.words;
        auto* menu = m_window->findChild<QMenu*>(QString::fromLatin1(n.menu));
        ASSERT_NE(menu, nullptr) << n.menu;
        EXPECT_TRUE(menu->actions().contains(action(n.item))) << n.item;
        if (words.contains(QLatin1String(" menu"))) {
            EXPECT_TRUE(words.contains(Shown(menu->title()))) << n.item;
        }
        if (qstrcmp(n.item, "MenuPatternRef") != 0) {
            EXPECT_TRUE(words.contains(Shown(action(n.item)->text()))) << n.item;
        }
    }
    // The problems' submenu in the Game menu, and its levels by the first words of their items.
    auto* problems = m_window->findChild<QMenu*>(QStringLiteral("MenuProblem"));
    ASSERT_NE(problems, nullptr);
    EXPECT_TRUE(text.contains(Shown(problems->title()) + QLatin1String(" in the Game menu")));
    struct Level
    {
        const char* item;
        const char* name;
        const char* words;
    };
    const Level levels[] = {
        {"MenuProblemEasy", "Easy", "4 in Easy"},
        {"MenuProblemNormal", "Medium", "6 in Medium"},
        {"MenuProblemHard", "Hard", "8 in Hard"},
        {"MenuProblemDaily", "Puzzle of the Day", "The Puzzle of the Day is"},
    };
    for (const Level& l : levels) {
        EXPECT_TRUE(problems->actions().contains(action(l.item))) << l.item;
        EXPECT_TRUE(Shown(action(l.item)->text()).startsWith(QLatin1String(l.name))) << l.item;
        EXPECT_TRUE(text.contains(QLatin1String(l.words))) << l.words;
    }
    // The board's submenu in the Options menu, and every board by its item's caption.
    auto* boards = m_window->findChild<QMenu*>(QStringLiteral("MenuBoard"));
    ASSERT_NE(boards, nullptr);
    EXPECT_TRUE(text.contains(Shown(boards->title()) + QLatin1String(" in the Options menu")));
    ASSERT_EQ(boards->actions().size(), 5);
    for (QAction* board : boards->actions())
        EXPECT_TRUE(text.contains(Shown(board->text()))) << Shown(board->text()).toStdString();
}

} // namespace
} // namespace ostrivan::test
