/*
 * Fills itself with orange and, while dragged, keeps the point that was pressed under the pointer.
 */
#include "DraggedBox.h"

#include <QMouseEvent>
#include <QPalette>

namespace ostrivan::bench {

DraggedBox::DraggedBox(const QRect& geometry, QWidget* parent) : QWidget(parent)
{
    setGeometry(geometry);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 128, 0));
    setPalette(palette);
    setAutoFillBackground(true);
}

void DraggedBox::mousePressEvent(QMouseEvent* event)
{
    m_grip = event->position().toPoint();
}

void DraggedBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        // With the box at (100, 50) and the grip at (16, 48), a pointer at local (23, 52) moves it
        // to (107, 54).
        move(mapToParent(event->position().toPoint()) - m_grip);
    }
}

} // namespace ostrivan::bench
