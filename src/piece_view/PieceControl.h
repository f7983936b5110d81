#pragma once

#include "piece_view/PieceControlModel.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QMouseEvent;
class QPaintEvent;
class QShowEvent;

namespace ostrivan {

// Shows one piece control's model as a child widget: the picture and the hit area follow the
// model, and the widget is shaped to the hit area so pixels and clicks over the empty parts reach
// whatever lies beneath. While the model is disabled every mouse event goes on to the parent.
class PieceControl : public QWidget
{
    Q_OBJECT

public:
    // Does not own the model; takes over the model's change listener.
    PieceControl(PieceControlModel& model, QWidget* parent);

    PieceControlModel& model() const { return m_model; }

signals:
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int buttons, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void modelChanged(ControlChange change);
    void applyGeometry();
    void pictureChanged();
    void applyPicture();
    void renderImage();
    // True when this event belongs to the parent: the model is disabled, or was while the
    // buttons now held went down.
    bool passOn(const QMouseEvent* event);
    void forwardToParent(QMouseEvent* event);
    // Runs the game's handler of one of this widget's mouse events. Hiding the widget that
    // holds Qt's implicit grab ends the grab, and the rest of the press (moves, the release,
    // presses of other buttons) would reach nobody; lifting and turning hide and show the
    // control inside one handler, so only the visibility left when it returns is applied.
    void runHoldingVisibility(const std::function<void()>& handler);

    PieceControlModel& m_model;
    QImage m_image;
    bool m_passingOn = false;
    bool m_pressedHere = false;
    bool m_pictureStale = true;
    bool m_holdVisibility = false;
    bool m_visibilityPending = false;
};

} // namespace ostrivan
