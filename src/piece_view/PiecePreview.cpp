#include "piece_view/PiecePreview.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace ostrivan {

PiecePreview::PiecePreview(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    showModel();
}

void PiecePreview::showModel()
{
    const PixelRect r = m_model.rect();
    setGeometry(r.x, r.y, r.width, r.height);
    setVisible(m_model.visible());
    update();
}

void PiecePreview::setLetter(char letter)
{
    m_painter.setLetter(letter);
    update();
}

void PiecePreview::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The widget lies where the model does: paint in the widget's own coordinates.
    const QPoint at(m_model.pixelLeft(), m_model.pixelTop());
    painter.translate(-at);
    m_painter.paint(painter, m_model, event->rect().translated(at));
}

} // namespace ostrivan
