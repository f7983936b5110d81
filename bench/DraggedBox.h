#pragma once

#include <QPoint>
#include <QWidget>

class QMouseEvent;

namespace ostrivan::bench {

// A plain opaque rectangle that follows the pointer while the left button holds it: the least
// work a drag can be.
class DraggedBox : public QWidget
{
public:
    DraggedBox(const QRect& geometry, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_grip;
};

} // namespace ostrivan::bench
