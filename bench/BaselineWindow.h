#pragma once

#include <QMainWindow>

namespace ostrivan::bench {

// The least a window like the game's can be: the same fixed client area under a bar of the same
// four menus, painting nothing but its background.
class BaselineWindow : public QMainWindow
{
public:
    explicit BaselineWindow(QWidget* parent = nullptr);

    QWidget* centralArea() const { return m_central; }

private:
    QWidget* m_central = nullptr;
};

} // namespace ostrivan::bench
