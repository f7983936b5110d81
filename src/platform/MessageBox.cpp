#include "platform/MessageBox.h"

#include "platform/DialogZoom.h"

#include <QEvent>
#include <QMessageBox>

namespace ostrivan {

namespace {

// Qt's message box, which sizes itself as it is shown and again on every new layout; at a zoom,
// its controls keep the size it gave them at its own.
class GameMessageBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        ZoomShownDialog(*this);
    }
    bool event(QEvent* event) override
    {
        // Its own sizing would take the zoomed window's room for the controls' own.
        if (event->type() == QEvent::LayoutRequest && DialogZoomed(*this))
            return QDialog::event(event);
        return QMessageBox::event(event);
    }
};

int RunBox(QWidget* parent, const QString& caption, const QString& text,
           QMessageBox::StandardButtons buttons)
{
    GameMessageBox box(QMessageBox::NoIcon, caption, text, buttons, parent);
    box.setObjectName(QStringLiteral("OstrivanMessageBox"));
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    return box.exec();
}

} // namespace

void ShowMessage(QWidget* parent, const QString& caption, const QString& text)
{
    RunBox(parent, caption, text, QMessageBox::Ok);
}

bool AskOkCancel(QWidget* parent, const QString& caption, const QString& text)
{
    return RunBox(parent, caption, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace ostrivan
