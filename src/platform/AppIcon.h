#pragma once

#include <QIcon>
#include <QImage>

namespace ostrivan {

// The application icon: 32 x 32 pixels in 16 colours, four five-cell pieces on black, drawn by
// the program itself.
QImage AppIconImage();
QIcon AppIcon();

} // namespace ostrivan
