#pragma once

#include "board/Surface.h"

#include <QImage>
#include <QRect>
#include <QWidget>

namespace ostrivan {

// Shows a persistent drawing surface 1:1 and passes its mouse events on in the game's codes.
// An outline rectangle (the board's `ShapeBoard`) lies above the drawings.
class SurfaceWidget : public QWidget
{
    Q_OBJECT

public:
    SurfaceWidget(Surface& surface, QWidget* parent = nullptr);

    // Outline of one pixel along the rectangle's outermost pixel ring; empty for none.
    void setOutline(const QRect& outline);
    QRect outline() const { return m_outline; }

signals:
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int buttons, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    // A key pressed while the surface has the focus: the Qt key code and the modifier bits.
    void keyDown(int key, int shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab are keys of the game here, not a way to move the focus away.
    bool focusNextPrevChild(bool next) override;

private:
    Surface& m_surface;
    // Shares the surface's pixels; nothing is copied to paint.
    QImage m_image;
    QRect m_outline;
};

} // namespace ostrivan
