#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ostrivan::bench {

// Counts the paint events of one top-level window and its children, so a benchmark can run the
// event loop exactly until the frame that follows its input has been painted and flushed.
class FrameWaiter : public QObject
{
public:
    explicit FrameWaiter(QWidget* window);
    ~FrameWaiter() override;

    // Processes events until something in the window has been painted since `since`, then lets
    // that repaint cycle finish. False when nothing was painted within the time limit.
    bool waitForPaintAfter(int since, int timeoutMs = 5000);
    bool waitForFrame(int timeoutMs = 5000) { return waitForPaintAfter(m_paints, timeoutMs); }
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    int m_paints = 0;
};

} // namespace ostrivan::bench
