#pragma once

#include <functional>

class QObject;
class QWidget;

namespace ostrivan {

// Calls `then` on the event loop once `widget` has had its first paint event: queued, so the
// paint finishes and the frame is flushed first. Nothing is called when `context` goes before
// that; a widget that is never shown never calls it.
void AfterFirstPaint(QWidget& widget, QObject& context, std::function<void()> then);

} // namespace ostrivan
