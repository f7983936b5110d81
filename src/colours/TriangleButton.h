#pragma once

#include <QImage>
#include <QPushButton>

namespace ostrivan {

// A picture button showing a blue triangle on light grey, the picture drawn by the program and
// centred on the button.
class TriangleButton : public QPushButton
{
    Q_OBJECT

public:
    enum class Direction
    {
        Left,
        Right,
    };

    TriangleButton(Direction direction, QWidget* parent);

    // The 48 x 48 picture for a direction.
    static QImage Picture(Direction direction);
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

} // namespace ostrivan
