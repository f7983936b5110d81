#pragma once

// Reading windows as assistive technology reads them: through QAccessible, from a window's
// interface down through every child interface; the events the game sends; modal windows
// answered from their show event.

#include "app/FormMain.h"
#include "app/PlayWindowFixture.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace ostrivan::test {

struct AccessibleNode
{
    QAccessibleInterface* iface = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString value;
    QString objectName;
    int depth = 0;
};

inline std::ostream& operator<<(std::ostream& os, const AccessibleNode& node)
{
    return os << node.objectName.toStdString() << " role 0x" << std::hex << node.role << std::dec
              << " \"" << node.name.toStdString() << "\"";
}

inline void WalkAccessible(QAccessibleInterface* iface, std::vector<AccessibleNode>& nodes,
                           int depth = 0)
{
    // Deeper than any window of the game; a cycle in the tree would otherwise never end.
    ASSERT_LT(depth, 30) << "the accessibility tree loops";
    if (iface == nullptr || !iface->isValid())
        return;
    AccessibleNode node;
    node.iface = iface;
    node.role = iface->role();
    node.name = iface->text(QAccessible::Name);
    node.description = iface->text(QAccessible::Description);
    node.value = iface->text(QAccessible::Value);
    if (QAccessibleTextInterface* text = iface->textInterface())
        node.value = text->text(0, text->characterCount());
    if (iface->object() != nullptr)
        node.objectName = iface->object()->objectName();
    node.depth = depth;
    nodes.push_back(node);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr)
            continue;
        EXPECT_EQ(iface->indexOfChild(child), i) << node << " child " << i;
        WalkAccessible(child, nodes, depth + 1);
    }
}

inline std::vector<AccessibleNode> AccessibleTreeOf(QObject* root)
{
    std::vector<AccessibleNode> nodes;
    WalkAccessible(QAccessible::queryAccessibleInterface(root), nodes);
    return nodes;
}

// The first node whose field (its object's name, its accessible name, ...) holds value.
inline const AccessibleNode* FindNode(const std::vector<AccessibleNode>& nodes,
                                      QString AccessibleNode::*field, const QString& value)
{
    for (const AccessibleNode& node : nodes) {
        if (node.*field == value)
            return &node;
    }
    return nullptr;
}

inline const AccessibleNode* FindByObjectName(const std::vector<AccessibleNode>& nodes,
                                              const QString& objectName)
{
    return FindNode(nodes, &AccessibleNode::objectName, objectName);
}

inline const AccessibleNode* FindByName(const std::vector<AccessibleNode>& nodes,
                                        const QString& name)
{
    return FindNode(nodes, &AccessibleNode::name, name);
}

// True when a text the window shows can be read from the tree: it lies within some node's name,
// value or description.
inline bool Readable(const std::vector<AccessibleNode>& nodes, const QString& shown)
{
    for (const AccessibleNode& node : nodes) {
        if (node.name.contains(shown) || node.value.contains(shown) ||
            node.description.contains(shown))
            return true;
    }
    return false;
}

// Roles of things a player acts on or reads: each needs a name of its own.
inline bool NeedsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::Graphic:
    case QAccessible::Canvas:
    case QAccessible::EditableText:
    case QAccessible::Dialog:
    case QAccessible::Window:
    case QAccessible::PopupMenu:
        return true;
    default:
        return false;
    }
}

// Every visible text of the window's own widgets, each checked against the tree, and every
// node that is acted on checked for a name.
inline void ExpectEverythingReadable(QWidget& window)
{
    const std::vector<AccessibleNode> nodes = AccessibleTreeOf(&window);
    ASSERT_FALSE(nodes.empty()) << window.objectName().toStdString();
    for (const AccessibleNode& node : nodes) {
        if (NeedsName(node.role)) {
            EXPECT_FALSE(node.name.trimmed().isEmpty()) << "unnamed: " << node;
        }
        EXPECT_NE(node.role, QAccessible::NoRole) << node;
    }
    EXPECT_TRUE(Readable(nodes, window.windowTitle())) << window.windowTitle().toStdString();

    QStringList shown;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            shown << label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty())
            shown << QString(button->text()).remove(QLatin1Char('&'));
    }
    for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
        if (box->isVisible())
            shown << box->toPlainText();
    }
    // A status bar paints its message itself; it must still be read.
    for (const QStatusBar* bar : window.findChildren<QStatusBar*>()) {
        if (bar->isVisible() && !bar->currentMessage().isEmpty())
            shown << bar->currentMessage();
    }
    for (const QAbstractItemView* list : window.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = list->model();
        for (int row = 0; list->isVisible() && model != nullptr && row < model->rowCount(); ++row)
            shown << model->index(row, 0).data(Qt::DisplayRole).toString();
    }
    for (const QString& text : shown)
        EXPECT_TRUE(Readable(nodes, text)) << "not readable: \"" << text.toStdString() << "\"";
}

// Acts on the first window that `match` accepts from inside its show event, when its controls
// are up, then closes it with `close` once its own event loop runs.
class WhenShown : public QObject
{
public:
    WhenShown(std::function<bool(QWidget&)> match, std::function<void(QWidget&)> inspect,
              std::function<void(QWidget&)> close)
        : m_match(std::move(match)), m_inspect(std::move(inspect)), m_close(std::move(close))
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~WhenShown() override { QApplication::instance()->removeEventFilter(this); }

    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || m_seen || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !m_match(*widget))
            return false;
        m_seen = true;
        m_inspect(*widget);
        QMetaObject::invokeMethod(
            widget, [widget, close = m_close] { close(*widget); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<bool(QWidget&)> m_match;
    std::function<void(QWidget&)> m_inspect;
    std::function<void(QWidget&)> m_close;
    bool m_seen = false;
};

inline std::function<bool(QWidget&)> Named(const char* objectName)
{
    return [name = QString::fromLatin1(objectName)](QWidget& w) { return w.objectName() == name; };
}

// Notes the accessibility events the game sends while a test runs. Qt hands events to the
// handler only while a bridge to assistive technology is active (QAccessible::isActive()), which
// the offscreen platform never is: tests of events run under scripts/atspi-test.
class AccessibilityEvents
{
public:
    struct Seen
    {
        QAccessible::Event type;
        QAccessibleInterface* iface;
    };

    AccessibilityEvents()
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&AccessibilityEvents::handle);
    }
    ~AccessibilityEvents()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }

    bool waitFor(QAccessible::Event type, const QAccessibleInterface* iface)
    {
        return QTest::qWaitFor([&] { return has(type, iface); }, 5000);
    }
    bool has(QAccessible::Event type, const QAccessibleInterface* iface) const
    {
        for (const Seen& s : seen) {
            if (s.type == type && s.iface == iface)
                return true;
        }
        return false;
    }
    // The interface of the last focus event.
    QAccessibleInterface* lastFocus() const
    {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
            if (it->type == QAccessible::Focus)
                return it->iface;
        }
        return nullptr;
    }

    std::vector<Seen> seen;

private:
    static void handle(QAccessibleEvent* event)
    {
        if (s_current != nullptr)
            s_current->seen.push_back({event->type(), event->accessibleInterface()});
    }

    static inline AccessibilityEvents* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

// The main window in a fresh data directory, with no answerer of its own for modal windows.
class AccessibleWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<FormMain>(m_dir.path());
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QAction* action(const char* name)
    {
        auto* a = m_window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // Opens a modal window from the menu and checks it from its show event.
    void checkModal(const char* actionName, std::function<bool(QWidget&)> match,
                    std::function<void(QWidget&)> inspect, std::function<void(QWidget&)> close)
    {
        const WhenShown when(std::move(match), std::move(inspect), std::move(close));
        action(actionName)->trigger();
        EXPECT_TRUE(when.seen()) << actionName << " showed nothing";
    }

    TempDir m_dir;
    std::unique_ptr<FormMain> m_window;
};

// The playing window with the accessibility tree of its board surface at hand.
class AccessiblePlayWindow : public PlayWindow
{
protected:
    QAccessibleInterface* board() { return QAccessible::queryAccessibleInterface(surface()); }
    QAccessibleInterface* piece(int n) { return board()->child(n - 1); }
    QPoint global(QPoint surfacePoint) { return surface()->mapToGlobal(surfacePoint); }
};

} // namespace ostrivan::test
