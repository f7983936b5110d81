#include "platform/MessageBox.h"

#include <QMessageBox>

namespace ostrivan {

namespace {

int RunBox(QWidget* parent, const QString& caption, const QString& text,
           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, buttons, parent);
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
