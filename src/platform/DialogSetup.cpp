#include "platform/DialogSetup.h"

#include "platform/AppIcon.h"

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
    if (m_esc == DialogLook::Esc::Ignored)
        dialog->installEventFilter(this);
}

bool DialogSetup::eventFilter(QObject* watched, QEvent* event)
{
    // QDialog's key handler would close the dialog on Esc (and discard one that is deleted on
    // close); the key is taken here, before it gets there.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ostrivan
