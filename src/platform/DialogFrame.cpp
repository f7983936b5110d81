#include "platform/DialogFrame.h"

#include "platform/Fonts.h"

#include <QPushButton>

namespace ostrivan {

QPushButton* MakeButton(QWidget* parent, const ControlPlace& place)
{
    auto* button = new QPushButton(QString::fromUtf8(place.caption), parent);
    button->setObjectName(QString::fromLatin1(place.name));
    button->setGeometry(place.geometry);
    button->setFont(LayoutFont());
    button->setAutoDefault(false);
    return button;
}

} // namespace ostrivan
