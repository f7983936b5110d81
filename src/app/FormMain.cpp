#include "app/FormMain.h"

#include "app/HintAction.h"
#include "app/SolverStatus.h"
#include "app/TilingService.h"
#include "colours/DialogColor.h"
#include "help/AppInfo.h"
#include "help/DialogAbout.h"
#include "help/FrmAbout.h"
#include "history/DialogHist.h"
#include "piece_view/PieceControl.h"
#include "pieces/Pieces.h"
#include "platform/AppIcon.h"
#include "platform/LocalClock.h"
#include "platform/MessageBox.h"
#include "platform/SurfaceWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMetaObject>

namespace ostrivan {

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
                    positionChanged();
                });
        connect(control, &PieceControl::MouseUp, this,
                [this, n](int button, int shift, float x, float y) {
                    m_router.PieceMouseUp(m_game, n, button, shift, x, y);
                });
        m_pieces[static_cast<std::size_t>(n - 1)] = control;
    }
    m_game.controls.setStackingListener([this] { restack(); });

    connect(m_surface, &SurfaceWidget::mouseDown, this,
            [this](int button, int shift, float x, float y) {
                m_router.WindowMouseDown(m_game, button, shift, x, y);
                positionChanged();
            });
    connect(m_surface, &SurfaceWidget::mouseMove, this,
            [this](int buttons, int shift, float x, float y) {
                m_router.WindowMouseMove(m_game, buttons, shift, x, y);
            });
    connect(m_surface, &SurfaceWidget::mouseUp, this,
            [this](int button, int shift, float x, float y) {
                const bool complete = m_router.WindowMouseUp(m_game, button, shift, x, y);
                positionChanged();
                if (complete) {
                    // The question is modal: let the release finish first.
                    QMetaObject::invokeMethod(this, &FormMain::askCompletion, Qt::QueuedConnection);
                }
            });

    TilingService& tilings = TilingService::instance();
    m_solverStatus = new SolverStatus(*this, m_game, m_files, tilings);
    m_hint = new HintAction(*this, m_game, m_files, tilings);
    createMenus();
    startUp();
    positionChanged();
    tilings.startAfterFirstPaint(m_surface);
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
    }
    // The additions, after the original items.
    auto* gameMenu = menuBar()->findChild<QMenu*>(QStringLiteral("MenuGame"));
    gameMenu->addSeparator();
    gameMenu->addAction(m_hint->action());
    connect(m_hint->action(), &QAction::triggered, this, &FormMain::onHint);
    menuBar()->findChild<QMenu*>(QStringLiteral("MenuOpt"))->addAction(m_solverStatus->action());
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
    positionChanged();
    ShowMessage(this, QString::fromStdString(message));
}

void FormMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

void FormMain::onGameNew()
{
    GameReset(m_game);
    positionChanged();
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
        connect(m_hist, &DialogHist::boardShown, this, &FormMain::positionChanged);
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

void FormMain::onHint()
{
    if (m_hint->lay() == HintAction::Outcome::Completed) {
        // As after the drop of the last piece: the question follows once this has finished.
        QMetaObject::invokeMethod(this, &FormMain::askCompletion, Qt::QueuedConnection);
    }
    positionChanged();
}

void FormMain::positionChanged()
{
    m_solverStatus->refresh();
    m_hint->refresh();
}

} // namespace ostrivan
