/*
 * Shows a single piece look in a child widget, passing the painting on to its own piece painter
 * and asking for a repaint whenever look or letter changes.
 */
#include "piece_view/PiecePreview.h"

#include <QPaintEvent>
#include <QPainter>

namespace ostrivan {

PiecePreview::PiecePreview(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setVisible(false);
}

void PiecePreview::showLook(const PieceLook& look, QPoint at)
{
    m_look = look;
    setGeometry(at.x(), at.y(), std::max(PieceWidth(look), 0), std::max(PieceHeight(look), 0));
    setVisible(true);
    update();
}

void PiecePreview::setLetter(char letter)
{
    m_painter.setLetter(letter);
    update();
}

void PiecePreview::paintEvent(QPaintEvent* event)
{
    // A paint before the first showLook has nothing to draw.
    if (!m_look)
        return;
    QPainter painter(this);
    m_painter.paint(painter, *m_look, QPoint(0, 0), event->rect());
}

} // namespace ostrivan
