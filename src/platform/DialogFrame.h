#pragma once

#include <QRect>
#include <Qt>

class QPushButton;
class QWidget;

namespace ostrivan {

// The game's dialogs: a fixed border with a close box and no minimise or maximise button. Being
// parented dialogs they get no task-bar entry.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Where the layouts put a control: its name, its caption (UTF-8) and its rectangle.
struct ControlPlace
{
    const char* name;
    const char* caption;
    QRect geometry;
};

// A captioned push button in the layouts' font at its place, answering no Enter of its own.
// Its caption is the place's, translated in `context` (where the table marks it with
// QT_TRANSLATE_NOOP), and follows a change of language.
QPushButton* MakeButton(QWidget* parent, const ControlPlace& place, const char* context);

} // namespace ostrivan
