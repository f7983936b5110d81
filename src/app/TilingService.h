#pragma once

#include "solver/TilingEnumeration.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ostrivan {

// The process's one enumeration of the board's tilings, owned by the application object so every
// main window of the process shares it and the worker is stopped and joined before the
// application goes.
class TilingService : public QObject
{
    Q_OBJECT

public:
    // The application's service, made on first use. Needs a QCoreApplication.
    static TilingService& instance();

    // Starts the enumeration once `widget` has painted its first frame, so it never delays it.
    void startAfterFirstPaint(QWidget* widget);
    // Starts it now, unless it has started.
    void start();
    // Null until ready.
    std::shared_ptr<const Tilings> tilings() const { return m_enumeration.tilings(); }

signals:
    // Emitted from the worker thread; queued to receivers on the user-interface thread.
    void ready();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TilingService(QObject* parent);
    ~TilingService() override;

    TilingEnumeration m_enumeration;
};

} // namespace ostrivan
