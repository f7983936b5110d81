#include "app/FormMain.h"

#include "app/BoardAccessible.h"
#include "app/BoardMenu.h"
#include "app/BoardView.h"
#include "app/HintAction.h"
#include "app/KeepInsideOption.h"
#include "app/LanguageMenu.h"
#include "app/PieceAccessNotifier.h"
#include "app/ProblemPlay.h"
#include "app/RegisteredWatch.h"
#include "app/SettingsFile.h"
#include "app/SolverStatus.h"
#include "app/TilingService.h"
#include "app/ZoomOption.h"
#include "colours/DialogColor.h"
#include "help/AppInfo.h"
#include "help/DialogAbout.h"
#include "help/FrmAbout.h"
#include "history/DialogGallery.h"
#include "history/DialogHist.h"
#include "history/HistoryMessages.h"
#include "history/OleDate.h"
#include "pieces/PieceTidy.h"
#include "pieces/Pieces.h"
#include "platform/AppIcon.h"
#include "platform/LocalClock.h"
#include "platform/MenuFill.h"
#include "platform/MessageBox.h"
#include "platform/Retranslate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QMetaObject>

namespace ostrivan {

namespace {

double LocalNowOleDate()
{
    const QDateTime now = LocalNow();
    const QDate d = now.date();
    const QTime t = now.time();
    return OleDateFromParts({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()});
}

} // namespace

FormMain::FormMain(std::filesystem::path dataDirectory, QWidget* parent)
    : QMainWindow(parent),
      m_colours(dataDirectory / kColourFileName), m_files{std::move(dataDirectory)},
      m_clock(&LocalNowOleDate)
{
    // Every option's first state from one read of the settings file.
    const StoredSettings stored(m_files.directory);
    m_files.board = StoredBoard(stored);
    setObjectName(QStringLiteral("FormMain"));
    setWindowIcon(AppIcon());
    // A fixed single border: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    BoardAccessible::install();
    m_view = new BoardView(m_game, this);
    m_view->setObjectName(QStringLiteral("ShapeBoardSurface"));
    setCentralWidget(m_view);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Every press, release and key of the view may have opened or closed a step.
    connect(m_view, &BoardView::stepsChanged, this, &FormMain::updatePlayItems);

    TilingService& tilings = TilingService::instance();
    m_registered = new RegisteredWatch(m_files, this, m_view);
    m_solverStatus = new SolverStatus(*this, m_game, *m_registered, tilings, stored);
    m_hint = new HintAction(*this, m_game, *m_registered, tilings);
    m_problems = new ProblemPlay(
        *this, m_game, stored, tilings, [this]() -> QStatusBar& { return m_solverStatus->bar(); },
        [this](const std::function<void()>& lay) { recordStep(lay); });
    m_solverStatus->shareBar(m_problems->clockOption());
    createMenus(stored);
    OnLanguageChange(this, [this] { retranslate(); });
    startUp();
    // A game kept at the last exit, when the player asked for that, in place of a new one.
    if (m_problems->resume())
        m_view->showChanges();
    m_accessNotifier = std::make_unique<PieceAccessNotifier>(m_game, m_view);
    connect(m_view, &BoardView::changesShown, this, [this](const GameChanges& changes) {
        if (m_accessNotifier)
            m_accessNotifier->sync(changes);
        changed(changes);
    });
    m_view->setFocus();
    positionChanged();
    tilings.startAfterFirstPaint(m_view);
}

FormMain::~FormMain()
{
    // The view and what reads the game through it go while the game is still there: the
    // members go before the child widgets would.
    m_accessNotifier.reset();
    delete m_view;
    m_view = nullptr;
}

DialogAbout* FormMain::howToPlayDialog() const
{
    return m_about;
}

DialogGallery* FormMain::gallery() const
{
    return m_gallery;
}

void FormMain::createMenus(const StoredSettings& stored)
{
    const auto menu = [this](const char* name, const char* caption) {
        QMenu* created = menuBar()->addMenu(QString());
        created->setObjectName(QString::fromLatin1(name));
        m_captions.push_back({created->menuAction(), caption});
        return created;
    };
    // Each item belongs to its menu from the start, so it is found, triggered and worded before
    // the menu was ever opened; it is put into the menu when the menu first opens.
    const auto item = [this](QMenu* in, const char* name, const char* caption,
                             void (FormMain::*slot)(), const QList<QKeySequence>& keys = {}) {
        auto* action = new QAction(in);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        m_captions.push_back({action, caption});
        connect(action, &QAction::triggered, this, slot);
        return action;
    };

    QMenu* game = menu("MenuGame", QT_TR_NOOP("ｹﾞｰﾑ(&G)"));
    QAction* gameNew = item(game, "GameNew", QT_TR_NOOP("新たに始める(&N)"), &FormMain::onGameNew);
    QAction* exit = item(game, "MenuGameExit", QT_TR_NOOP("終了(&X)"), &FormMain::onGameExit);
    m_undo = item(game, "MenuUndo", QT_TR_NOOP("元に戻す(&U)"), &FormMain::onUndo,
                  {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m_redo =
        item(game, "MenuRedo", QT_TR_NOOP("やり直し(&R)"), &FormMain::onRedo,
             {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(m_hint->action(), &QAction::triggered, this, &FormMain::onHint);
    QAction* tidy = item(game, "MenuTidy", QT_TR_NOOP("ピースを片付ける(&T)"), &FormMain::onTidy);
    // The play items between the original ones, so their order and access keys stay as they
    // are; 終了 ends the menu, where a desktop player looks for it, set apart from the play items.
    FillOnFirstShow(*game, *this,
                    {gameNew, nullptr, m_undo, m_redo, m_hint->action(), tidy,
                     m_problems->submenuIn(*game), nullptr, exit});
    updatePlayItems();

    QMenu* history = menu("MenuHist", QT_TR_NOOP("履歴(&R)"));
    QAction* save =
        item(history, "MenuPatternSave", QT_TR_NOOP("登録(&S)"), &FormMain::onPatternSave);
    QAction* refer =
        item(history, "MenuPatternRef", QT_TR_NOOP("参照(&R)"), &FormMain::onPatternRef);
    // After the original items of the history menu.
    QAction* gallery =
        item(history, "MenuGallery", QT_TR_NOOP("ギャラリー(&G)"), &FormMain::onGallery);
    FillOnFirstShow(*history, *this, {save, refer, nullptr, gallery});

    QMenu* options = menu("MenuOpt", QT_TR_NOOP("ｵﾌﾟｼｮﾝ(&O)"));
    QAction* colour = item(options, "MenuColor", QT_TR_NOOP("ﾋﾟｰｽｶﾗｰ(&C)"), &FormMain::onColor);
    m_letters = NewOptionAction(options, "MenuLetters", QString(), stored, "Options/ShowLetters");
    m_captions.push_back({m_letters, QT_TR_NOOP("ピースに記号を表示(&L)")});
    connect(m_letters, &QAction::toggled, this, &FormMain::showLetters);
    showLetters(m_letters->isChecked());
    m_boardMenu =
        new BoardMenu([this](const BoardShape& board) { onBoard(board); }, *options, *this);
    m_boardMenu->showBoard(m_files.board);
    FillOnFirstShow(*options, *this,
                    {colour, m_solverStatus->action(), NewKeepInsideOption(*m_view, stored),
                     m_letters, NewZoomItem(*m_view, stored, *options, *this),
                     NewLanguageItem(*options, m_files.directory), m_problems->clockOption(),
                     m_problems->keepOption(), m_boardMenu->item()});

    QMenu* help = menu("MenuHelp", QT_TR_NOOP("ﾍﾙﾌﾟ(&H)"));
    FillOnFirstShow(
        *help, *this,
        {item(help, "MenuAppHowto", QT_TR_NOOP("遊び方(&P)"), &FormMain::onAppHowto),
         item(help, "MenuHelpVersion", QT_TR_NOOP("ﾊﾞｰｼﾞｮﾝ情報(&A)"), &FormMain::onHelpVersion)});
}

void FormMain::retranslate()
{
    // The title is the game's name in every language.
    setWindowTitle(QString::fromUtf8(kAppTitle));
    m_view->setAccessibleName(tr("盤面"));
    for (const auto& [action, caption] : m_captions) {
        action->setText(tr(caption));
        // The popup is a window of its own; a screen reader names it when it opens.
        if (QMenu* menu = action->menu())
            menu->setAccessibleName(action->text().remove(QLatin1Char('&')));
    }
}

void FormMain::updatePlayItems()
{
    m_undo->setEnabled(m_view->steps().CanUndo());
    m_redo->setEnabled(m_view->steps().CanRedo());
}

void FormMain::recordStep(const std::function<void()>& action)
{
    showStep(m_view->steps().Command(action, m_view->pressUnderWay()));
}

void FormMain::showStep(const GameChanges& changes)
{
    followBoard();
    m_view->show(changes);
    menuCommandDone(changes);
    updatePlayItems();
}

void FormMain::startUp()
{
    m_colours.ColorInit();
    BoardSetShape(m_game, m_files.board);
    // Its tilings are the ones made first, after the first frame.
    TilingService::instance().setBoard(m_files.board);
    m_view->fitToLayout();
    PieceInit(m_game, m_colours.UsrColors());
    GameReset(m_game);
    m_view->showChanges();
}

void FormMain::askCompletion()
{
    if (PieceCountLoose(m_game) != 0)
        return;
    if (AskOkCancel(this, QString::fromUtf8(kAppTitle), CompleteQuestion()))
        registerPattern();
}

void FormMain::registerPattern()
{
    const Registration registration = FileSave(m_files, BoardGet(m_game.board), m_clock());
    positionChanged();
    // Counted again off this thread for every listener, the gallery too, without waiting for
    // the file system's notice.
    m_registered->check();
    ShowMessage(this, QString::fromUtf8(kAppTitle), RegistrationMessage(registration));
}

void FormMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    onExit();
}

void FormMain::onExit()
{
    m_problems->keep();
    QCoreApplication::quit();
}

void FormMain::onBoard(const BoardShape& board)
{
    if (board == m_game.board.outline() || m_view->pressUnderWay()) {
        m_boardMenu->showBoard(m_game.board.outline());
        return;
    }
    recordStep([this, &board] {
        BoardSetShape(m_game, board);
        GameReset(m_game);
    });
    m_problems->startFree();
}

void FormMain::followBoard()
{
    const BoardShape& board = m_game.board.outline();
    if (board == m_files.board)
        return;
    m_files.board = board;
    StoreBoard(m_files.directory, board);
    TilingService::instance().setBoard(board);
    // The records watch reads the board last asked about; asked here too, where no loose piece
    // makes the hint ask (a step back to a full board), so the gallery counts this board's.
    (void)m_registered->current(TilingService::instance().tilings());
    m_boardMenu->showBoard(board);
    m_view->fitToLayout();
    // The history's dialogs read the files of the board they were made for: made anew when next
    // opened, the gallery at once when it was open.
    delete m_hist;
    const bool galleryOpen = m_gallery && m_gallery->isVisible();
    delete m_gallery;
    if (galleryOpen)
        onGallery();
}

void FormMain::onGameNew()
{
    recordStep([this] { GameReset(m_game); });
    m_problems->startFree();
}

void FormMain::onGameExit()
{
    onExit();
}

void FormMain::onPatternSave()
{
    if (PieceCountLoose(m_game) > 0) {
        ShowMessage(this, QString::fromUtf8(kAppTitle), IncompleteMessage());
        return;
    }
    registerPattern();
}

void FormMain::onPatternRef()
{
    if (!m_hist) {
        m_hist = new DialogHist(m_game, m_files, this);
        connect(m_hist, &DialogHist::boardShown, m_view, &BoardView::showChanges);
        // The runner keeps each pattern shown as one step and refreshes what depends on the
        // position.
        m_hist->setStepRunner([this](const std::function<void()>& put) {
            recordStep(put);
            m_problems->startFree();
        });
    }
    m_hist->FileLst();
    m_hist->exec();
}

void FormMain::onGallery()
{
    if (!m_gallery) {
        m_gallery = new DialogGallery(m_game, m_files, m_colours.UsrColors(), this);
        connect(m_gallery, &DialogGallery::boardShown, m_view, &BoardView::showChanges);
        // As a pattern from the history dialog: a step of its own, and a free game from there.
        m_gallery->setStepRunner([this](const std::function<void()>& put) {
            recordStep(put);
            m_problems->startFree();
        });
        m_gallery->setLettersShown(m_letters->isChecked());
        ShowRegisteredIn(*m_gallery, *m_registered);
    } else {
        m_registered->check();
    }
    m_gallery->show();
    m_gallery->raise();
    m_gallery->activateWindow();
}

void FormMain::onColor()
{
    if (!m_colour) {
        m_colour = new DialogColor(m_game, m_colours, this);
        connect(m_colour, &DialogColor::coloursApplied, m_view, &BoardView::showChanges);
        m_colour->setLettersShown(m_letters->isChecked());
        connect(m_colour, &DialogColor::coloursApplied, this, [this] {
            if (m_gallery)
                m_gallery->setColours(m_colours.UsrColors());
        });
    }
    m_colour->PieceSet(1);
    m_colour->exec();
}

void FormMain::onAppHowto()
{
    if (!m_about)
        m_about = new DialogAbout(this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void FormMain::onHelpVersion()
{
    FrmAbout dialog(this);
    dialog.exec();
}

void FormMain::travel(std::optional<GameChanges> (PlaySteps::*direction)())
{
    // Not in the middle of a gesture of the mouse.
    if (m_view->pressUnderWay())
        return;
    const std::optional<GameChanges> changes = (m_view->steps().*direction)();
    followBoard();
    if (changes)
        m_view->show(*changes);
    menuCommandDone(changes.value_or(GameChanges{}));
    updatePlayItems();
}

void FormMain::onUndo()
{
    travel(&PlaySteps::Undo);
}

void FormMain::onRedo()
{
    travel(&PlaySteps::Redo);
}

void FormMain::onTidy()
{
    if (m_view->pressUnderWay())
        return;
    recordStep([this] { PieceTidy(m_game); });
}

void FormMain::onHint()
{
    HintAction::Outcome outcome = HintAction::Outcome::NotAvailable;
    GameChanges changes = m_view->steps().Command(
        [this, &outcome] {
            outcome = m_hint->lay(m_view->pressUnderWay(), m_problems->fixedPieces());
            if (outcome == HintAction::Outcome::Laid || outcome == HintAction::Outcome::Completed ||
                outcome == HintAction::Outcome::Removed)
                m_problems->markHinted();
        },
        m_view->pressUnderWay());
    // The hint's piece is dropped as a release drops it: the last one asks the question.
    if (outcome == HintAction::Outcome::Completed)
        changes.completionQuestion = true;
    showStep(changes);
}

void FormMain::showLetters(bool shown)
{
    m_view->setLettersShown(shown);
    if (m_gallery)
        m_gallery->setLettersShown(shown);
    if (m_colour)
        m_colour->setLettersShown(shown);
}

void FormMain::changed(const GameChanges& changes)
{
    // The question is modal: let the event or command that asks it finish first.
    if (changes.completionQuestion)
        QMetaObject::invokeMethod(this, &FormMain::askCompletion, Qt::QueuedConnection);
    if (changes.cells) {
        m_solverStatus->refresh();
        m_hint->refresh();
    }
    // The clock starts at the first move, and a move by the mouse or the keys begins by selecting
    // a piece; the steps of a drag in between change nothing it looks at.
    if (changes.cells || changes.selection)
        m_problems->observe();
}

void FormMain::menuCommandDone(const GameChanges& changes)
{
    // The player looks at the counts after a command of the menu: they are counted again even
    // when the cells stayed, since another window may have registered meanwhile.
    if (!changes.cells) {
        m_solverStatus->refresh();
        m_hint->refresh();
    }
}

void FormMain::positionChanged()
{
    m_solverStatus->refresh();
    m_hint->refresh();
    m_problems->observe();
}

} // namespace ostrivan
