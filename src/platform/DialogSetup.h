#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class QDialog;

namespace ostrivan {

// What the game's dialogs share: their name, caption, icon, fixed size, place on the screen,
// modality and what Esc does.
struct DialogLook
{
    enum class Esc
    {
        Closes,  // QDialog's own: Esc rejects, which closes the dialog
        CloseBox // no button answers Esc, so it does what the window's close box does
    };

    const char* objectName;
    QString caption;
    QSize size;
    QPoint screenPosition;
    bool withIcon = true;
    bool modal = true;
    Esc esc = Esc::Closes;
};

// Gives a dialog its look when made, and turns Esc into the close box where the look says so.
// It is the dialog's child and goes with it.
class DialogSetup : public QObject
{
    Q_OBJECT

public:
    DialogSetup(QDialog* dialog, const DialogLook& look);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DialogLook::Esc m_esc;
};

} // namespace ostrivan
