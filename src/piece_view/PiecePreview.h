#pragma once

#include "piece_view/PieceControlModel.h"
#include "piece_view/PiecePainter.h"

#include <QWidget>

namespace ostrivan {

// A single piece shown on its own, as the colour dialog's preview: a child widget that owns its
// model, lies where the model says and paints it with the board's piece painter. It takes no
// mouse input; everything beneath shows through the empty parts of its rectangle.
class PiecePreview : public QWidget
{
    Q_OBJECT

public:
    explicit PiecePreview(QWidget* parent);

    PieceControlModel& model() { return m_model; }
    const PieceControlModel& model() const { return m_model; }
    // Takes over the model's place, size, visibility and picture; call after changing it.
    void showModel();
    // As PiecePainter::setLetter.
    void setLetter(char letter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PieceControlModel m_model;
    PiecePainter m_painter;
};

} // namespace ostrivan
