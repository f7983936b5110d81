#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <deque>
#include <functional>

namespace ostrivan::test {

// Answers the modal boxes of a test as each one is shown: one event filter on the application
// sees the box's show event, notes its text, caption and icon, and queues the press of the
// planned button (OK, or the only button, when nothing is planned), which the box's own event
// loop then runs. A modal dialog other than a message box is handed to `onDialog`, whose
// handler runs inside that dialog's loop in the same way; without one it is rejected, so a test
// fails on what it sees instead of hanging. Nothing polls and nothing waits on a timer.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer() { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    void plan(QMessageBox::StandardButton button) { m_planned.push_back(button); }
    // Chooses the button of every box that has no planned one.
    void choose(std::function<QMessageBox::StandardButton(const QMessageBox&)> chooser)
    {
        m_chooser = std::move(chooser);
    }
    void onDialog(std::function<void(QDialog&)> handler) { m_dialogHandler = std::move(handler); }
    // Looks at each message box inside its own loop, shown and laid out, before it is answered.
    void inspect(std::function<void(QMessageBox&)> inspector)
    {
        m_inspector = std::move(inspector);
    }
    // For boxes shown later from a queued call: lets the events run until they have come.
    bool waitForTexts(qsizetype count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return texts.size() >= count; }, timeoutMs);
    }

    QStringList texts;
    QStringList captions;
    QList<QMessageBox::Icon> icons;
    // The captions of the last box's buttons.
    QStringList buttonTexts;
    // Modal windows that were neither a message box nor expected, by class name.
    QStringList unexpected;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !widget->isModal())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            answer(*box);
        } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            QPointer<QDialog> guard(dialog);
            std::function<void(QDialog&)> handler = m_dialogHandler;
            if (!handler)
                unexpected << QString::fromLatin1(dialog->metaObject()->className());
            QMetaObject::invokeMethod(
                dialog,
                [guard, handler] {
                    if (!guard)
                        return;
                    if (handler)
                        handler(*guard);
                    else
                        guard->reject();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void answer(QMessageBox& box)
    {
        texts << box.text();
        captions << box.windowTitle();
        icons << box.icon();
        buttonTexts.clear();
        for (const QAbstractButton* b : box.buttons())
            buttonTexts << b->text();
        QMessageBox::StandardButton wanted = QMessageBox::Ok;
        if (!m_planned.empty()) {
            wanted = m_planned.front();
            m_planned.pop_front();
        } else if (m_chooser) {
            wanted = m_chooser(box);
        }
        QAbstractButton* button = box.button(wanted);
        if (button == nullptr)
            button = box.buttons().value(0);
        QPointer<QAbstractButton> press(button);
        QPointer<QMessageBox> shown(&box);
        QMetaObject::invokeMethod(
            &box,
            [press, shown, inspector = m_inspector] {
                if (shown && inspector)
                    inspector(*shown);
                if (press)
                    press->click();
            },
            Qt::QueuedConnection);
    }

    std::deque<QMessageBox::StandardButton> m_planned;
    std::function<QMessageBox::StandardButton(const QMessageBox&)> m_chooser;
    std::function<void(QDialog&)> m_dialogHandler;
    std::function<void(QMessageBox&)> m_inspector;
};

} // namespace ostrivan::test
