#pragma once

#include "piece_view/PiecePainter.h"
#include "pieces/PieceLook.h"

#include <QWidget>

#include <optional>

namespace ostrivan {

// A single piece shown on its own, as the colour dialog's preview: a child widget that lies where
// its piece does and paints it with the board's piece painter. It takes no mouse input;
// everything beneath shows through the empty parts of its rectangle. Hidden until it has a look.
class PiecePreview : public QWidget
{
    Q_OBJECT

public:
    explicit PiecePreview(QWidget* parent);

    // Shows the look with its box's top-left corner at `at` in the parent.
    void showLook(const PieceLook& look, QPoint at);
    const std::optional<PieceLook>& look() const { return m_look; }
    // As PiecePainter::setLetter.
    void setLetter(char letter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<PieceLook> m_look;
    PiecePainter m_painter;
};

} // namespace ostrivan
