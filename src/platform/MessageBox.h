#pragma once

#include <QString>

class QWidget;

namespace ostrivan {

// The game's message boxes: the caption given (the application title), no icon, modal.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text);
// OK and Cancel; true only for OK (closing the box counts as Cancel).
bool AskOkCancel(QWidget* parent, const QString& caption, const QString& text);

} // namespace ostrivan
