/*
 * Builds a dialog's push button from a table entry, with its caption set through a language-change
 * callback.
 */
#include "platform/DialogFrame.h"

#include "platform/Fonts.h"
#include "platform/Retranslate.h"

#include <QCoreApplication>
#include <QPushButton>

namespace ostrivan {

QPushButton* MakeButton(QWidget* parent, const ControlPlace& place, const char* context)
{
    auto* button = new QPushButton(parent);
    const char* caption = place.caption;
    // The callback holds the caption and context pointers, not copies of the text, so both strings
    // must outlive its last call.
    OnLanguageChange(button, [button, context, caption] {
        button->setText(*caption == '\0' ? QString()
                                         : QCoreApplication::translate(context, caption));
    });
    button->setObjectName(QString::fromLatin1(place.name));
    button->setGeometry(place.geometry);
    UseLayoutFont(button);
    button->setAutoDefault(false);
    return button;
}

} // namespace ostrivan
