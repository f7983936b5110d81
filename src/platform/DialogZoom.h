#pragma once

class QDialog;

namespace ostrivan {

// The whole multiple (1 to 3) every dialog of the game is drawn at from its next showing on.
void SetDialogZoom(int zoom);
int DialogZoom();

// Draws `dialog` at the zoom in use each time it is shown: its controls keep their own size and
// places, and the window shows their picture with every pixel a square of zoom x zoom, the mouse
// mapped back to the pixel it points at, so nothing inside the dialog sees the zoom. A dialog
// of fixed size keeps it, times the zoom. At 1 nothing is changed at all.
void FollowDialogZoom(QDialog& dialog);
// The same for a dialog that sizes itself as it is shown (a message box), called at the end of
// its show event, once it has: the zoom is put in use then instead.
void ZoomShownDialog(QDialog& dialog);
// True while `dialog` is drawn at a zoom above 1.
bool DialogZoomed(const QDialog& dialog);

} // namespace ostrivan
