#include "platform/DialogSetup.h"

#include "platform/AppIcon.h"
#include "platform/DialogZoom.h"

#include <QDialog>
#include <QKeyEvent>

namespace ostrivan {

DialogSetup::DialogSetup(QDialog* dialog, const DialogLook& look) : QObject(dialog), m_esc(look.esc)
{
    dialog->setObjectName(QString::fromLatin1(look.objectName));
    dialog->setWindowTitle(look.caption);
    if (look.withIcon)
        dialog->setWindowIcon(AppIcon());
    dialog->setFixedSize(look.size);
    dialog->setModal(look.modal);
    dialog->move(look.screenPosition);
    if (m_esc == DialogLook::Esc::CloseBox)
        dialog->installEventFilter(this);
    FollowDialogZoom(*dialog);
}

bool DialogSetup::eventFilter(QObject* watched, QEvent* event)
{
    // QDialog's key handler would only reject, which hides the dialog without the close event
    // that tells a dialog kept between showings to discard itself; the key is taken here, before
    // it gets there, and closes the window as its close box does.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        static_cast<QWidget*>(watched)->close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ostrivan
