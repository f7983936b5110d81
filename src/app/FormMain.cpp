#include "app/FormMain.h"

#include "colours/DialogColor.h"
#include "help/AppInfo.h"
#include "help/DialogAbout.h"
#include "help/FrmAbout.h"
#include "history/DialogHist.h"
#include "piece_view/PieceControl.h"
#include "pieces/PieceTidy.h"
#include "pieces/Pieces.h"
#include "platform/AppIcon.h"
#include "platform/LocalClock.h"
#include "platform/MessageBox.h"
#include "platform/SurfaceWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QMetaObject>

#include <optional>

namespace ostrivan {

namespace {

std::optional<KeyAction> KeyActionFor(int key, int shift)
{
    // Ctrl and Alt belong to the menus' shortcuts and access keys.
    if ((shift & ~mouse::kShift) != 0)
        return std::nullopt;
    const bool nudge = shift == mouse::kShift;
    switch (key) {
    case Qt::Key_Tab:
        return nudge ? KeyAction::Previous : KeyAction::Next;
    case Qt::Key_Backtab:
        return KeyAction::Previous;
    case Qt::Key_Left:
        return nudge ? KeyAction::NudgeLeft : KeyAction::Left;
    case Qt::Key_Right:
        return nudge ? KeyAction::NudgeRight : KeyAction::Right;
    case Qt::Key_Up:
        return nudge ? KeyAction::NudgeUp : KeyAction::Up;
    case Qt::Key_Down:
        return nudge ? KeyAction::NudgeDown : KeyAction::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAction::Release;
    case Qt::Key_R:
    case Qt::Key_Space:
        return KeyAction::Turn;
    case Qt::Key_M:
        return KeyAction::Mirror;
    case Qt::Key_Escape:
        return KeyAction::Deselect;
    default:
        return std::nullopt;
    }
}

bool MouseHeld()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

// A press with no other button held begins a gesture.
bool OneButtonHeld()
{
    const auto held = QGuiApplication::mouseButtons().toInt();
    return held != 0 && (held & (held - 1)) == 0;
}

} // namespace

FormMain::FormMain(std::filesystem::path dataDirectory, QWidget* parent)
    : QMainWindow(parent),
      m_colours(dataDirectory / kColourFileName), m_files{std::move(dataDirectory)},
      m_clock(&LocalNowOleDate)
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(AppIcon());
    // A fixed single border: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    m_surface = new SurfaceWidget(m_game.surface, this);
    m_surface->setObjectName(QStringLiteral("ShapeBoardSurface"));
    setCentralWidget(m_surface);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (int n = 1; n <= kPieceCount; ++n) {
        auto* control = new PieceControl(m_game.controls[n], m_surface);
        control->setObjectName(QStringLiteral("Piece%1").arg(n));
        connect(control, &PieceControl::MouseDown, this,
                [this, n](int button, int shift, float x, float y) {
                    m_router.PieceMouseDown(m_game, n, button, shift, x, y);
                });
        connect(control, &PieceControl::MouseUp, this,
                [this, n](int button, int shift, float x, float y) {
                    m_router.PieceMouseUp(m_game, n, button, shift, x, y);
                    mouseUp();
                });
        m_pieces[static_cast<std::size_t>(n - 1)] = control;
        control->installEventFilter(this);
    }
    m_game.controls.setStackingListener([this] { restack(); });

    connect(m_surface, &SurfaceWidget::mouseDown, this,
            [this](int button, int shift, float x, float y) {
                m_router.WindowMouseDown(m_game, button, shift, x, y);
            });
    connect(m_surface, &SurfaceWidget::mouseMove, this,
            [this](int buttons, int shift, float x, float y) {
                m_router.WindowMouseMove(m_game, buttons, shift, x, y);
            });
    connect(m_surface, &SurfaceWidget::mouseUp, this,
            [this](int button, int shift, float x, float y) {
                const bool complete = m_router.WindowMouseUp(m_game, button, shift, x, y);
                mouseUp();
                if (complete) {
                    // The question is modal: let the release finish first.
                    QMetaObject::invokeMethod(this, &FormMain::askCompletion, Qt::QueuedConnection);
                }
            });
    connect(m_surface, &SurfaceWidget::keyDown, this, &FormMain::onKey);
    m_surface->installEventFilter(this);

    createMenus();
    startUp();
    m_surface->setFocus();
}

FormMain::~FormMain()
{
    // Every child that listens to the game's models goes while the models still live.
    delete m_hist;
    delete m_colour;
    delete m_about;
    m_game.controls.setStackingListener({});
    delete takeCentralWidget();
    m_game.surface.setChangeListener({});
}

DialogAbout* FormMain::howToPlayDialog() const
{
    return m_about;
}

void FormMain::createMenus()
{
    struct Item
    {
        const char* name;
        const char* caption;
        void (FormMain::*slot)();
    };
    struct Menu
    {
        const char* name;
        const char* caption;
        std::initializer_list<Item> items;
    };
    const Menu menus[] = {
        {"MenuGame",
         "ｹﾞｰﾑ(&G)",
         {{"GameNew", "新たに始める(&N)", &FormMain::onGameNew},
          {"MenuGameExit", "終了(&X)", &FormMain::onGameExit}}},
        {"MenuHist",
         "履歴(&R)",
         {{"MenuPatternSave", "登録(&S)", &FormMain::onPatternSave},
          {"MenuPatternRef", "参照(&R)", &FormMain::onPatternRef}}},
        {"MenuOpt", "ｵﾌﾟｼｮﾝ(&O)", {{"MenuColor", "ﾋﾟｰｽｶﾗｰ(&C)", &FormMain::onColor}}},
        {"MenuHelp",
         "ﾍﾙﾌﾟ(&H)",
         {{"MenuAppHowto", "遊び方(&P)", &FormMain::onAppHowto},
          {"MenuHelpVersion", "ﾊﾞｰｼﾞｮﾝ情報(&A)", &FormMain::onHelpVersion}}},
    };
    for (const Menu& m : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const Item& item : m.items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            connect(action, &QAction::triggered, this, item.slot);
        }
        if (qstrcmp(m.name, "MenuGame") == 0)
            createPlayItems(menu);
    }
}

void FormMain::createPlayItems(QMenu* game)
{
    // After the specified items, so their order and access keys stay as they are.
    game->addSeparator();
    const auto add = [this, game](const char* name, const char* caption,
                                  const QList<QKeySequence>& keys, void (FormMain::*slot)()) {
        QAction* action = game->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_undo =
        add("MenuUndo", "元に戻す(&U)", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &FormMain::onUndo);
    m_redo =
        add("MenuRedo", "やり直し(&R)",
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
            &FormMain::onRedo);
    add("MenuTidy", "ピースを片付ける(&T)", {}, &FormMain::onTidy);
    updatePlayItems();
}

void FormMain::updatePlayItems()
{
    m_undo->setEnabled(m_steps.CanUndo());
    m_redo->setEnabled(m_steps.CanRedo());
}

void FormMain::recordStep(const std::function<void()>& action)
{
    const bool complete = m_steps.Command(action);
    updatePlayItems();
    if (complete)
        QMetaObject::invokeMethod(this, &FormMain::askCompletion, Qt::QueuedConnection);
}

bool FormMain::eventFilter(QObject* watched, QEvent* event)
{
    // Before anything decides where the press goes: a keyboard drag still holds the pieces
    // disabled, and the press must find them taking the mouse again.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        mouseDown();
    return QMainWindow::eventFilter(watched, event);
}

void FormMain::mouseDown()
{
    if (m_steps.MouseDown(OneButtonHeld()))
        QMetaObject::invokeMethod(this, &FormMain::askCompletion, Qt::QueuedConnection);
    updatePlayItems();
}

void FormMain::mouseUp()
{
    m_steps.MouseUp(!MouseHeld());
    updatePlayItems();
}

void FormMain::onKey(int key, int shift)
{
    const std::optional<KeyAction> action = KeyActionFor(key, shift);
    if (!action)
        return;
    const bool complete = m_steps.Key(*action, MouseHeld());
    updatePlayItems();
    if (complete)
        QMetaObject::invokeMethod(this, &FormMain::askCompletion, Qt::QueuedConnection);
}

void FormMain::startUp()
{
    m_colours.ColorInit();
    BoardInit(m_game.board, m_game.surface);
    const FloatRect& shape = m_game.board.shape;
    m_surface->setOutline(QRect(static_cast<int>(shape.left), static_cast<int>(shape.top),
                                static_cast<int>(shape.width), static_cast<int>(shape.height)));
    PieceInit(m_game, m_colours);
    GameReset(m_game);
}

void FormMain::restack()
{
    for (const std::int16_t n : m_game.controls.stacking())
        pieceControl(n)->raise();
}

void FormMain::askCompletion()
{
    if (PieceCountLoose(m_game) != 0)
        return;
    if (AskOkCancel(this, QString::fromUtf8(messages::kCompleteQuestion)))
        registerPattern();
}

void FormMain::registerPattern()
{
    const std::string message = FileSave(m_files, BoardGet(m_game.board), m_clock());
    ShowMessage(this, QString::fromStdString(message));
}

void FormMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

void FormMain::onGameNew()
{
    recordStep([this] { GameReset(m_game); });
}

void FormMain::onGameExit()
{
    QCoreApplication::quit();
}

void FormMain::onPatternSave()
{
    if (PieceCountLoose(m_game) > 0) {
        ShowMessage(this, QString::fromUtf8(messages::kIncomplete));
        return;
    }
    registerPattern();
}

void FormMain::onPatternRef()
{
    if (!m_hist) {
        m_hist = new DialogHist(m_game, m_files, this);
        m_hist->setStepRunner([this](const std::function<void()>& put) { recordStep(put); });
    }
    m_hist->FileLst();
    m_hist->exec();
}

void FormMain::onColor()
{
    if (!m_colour)
        m_colour = new DialogColor(m_game, m_colours, this);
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

void FormMain::onUndo()
{
    // Not in the middle of a gesture of the mouse.
    if (MouseHeld())
        return;
    m_steps.Undo();
    updatePlayItems();
}

void FormMain::onRedo()
{
    if (MouseHeld())
        return;
    m_steps.Redo();
    updatePlayItems();
}

void FormMain::onTidy()
{
    if (MouseHeld())
        return;
    recordStep([this] { PieceTidy(m_game); });
}

} // namespace ostrivan
