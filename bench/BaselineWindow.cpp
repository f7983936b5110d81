/*
 * Builds its window in the constructor: a green central widget, fixed to the standard board's
 * client size, under four one-item menus.
 */
#include "BaselineWindow.h"

#include "pieces/GameState.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

namespace ostrivan::bench {

BaselineWindow::BaselineWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Ostrivan Packing"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    m_central = new QWidget(this);
    m_central->setFixedSize(LayoutFor(kStandardBoard).clientWidth,
                            LayoutFor(kStandardBoard).clientHeight);
    QPalette palette = m_central->palette();
    // FirstFrame.cpp polls the screen for exactly this green, 0x008000, so the two must change
    // together.
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    m_central->setPalette(palette);
    // Without this a plain child widget leaves its background unpainted and the green does not
    // show.
    m_central->setAutoFillBackground(true);
    setCentralWidget(m_central);
    // Holds the window at the layout's size hint: the client area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The same captions as the game's menus, so both windows load the same fonts.
    for (const char* caption : {"ｹﾞｰﾑ(&G)", "履歴(&R)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"}) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(caption));
        menu->addAction(QString::fromUtf8(caption));
    }
}

} // namespace ostrivan::bench
