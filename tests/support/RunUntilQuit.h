#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>

namespace ostrivan::test {

// Runs `step` once the event loop has started, then the application's own loop; true when the
// loop was ended by the program (not by the guard) within a few seconds.
inline bool RunUntilQuit(const std::function<void()>& step)
{
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    guard.start(5000);
    QTimer::singleShot(0, step);
    const int rc = QApplication::exec();
    return !timedOut && rc == 0;
}

} // namespace ostrivan::test
