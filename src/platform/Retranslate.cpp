#include "platform/Retranslate.h"

#include <QEvent>
#include <QWidget>

namespace ostrivan {

namespace {

// A widget passes QEvent::LanguageChange on to all its children, objects as well as widgets,
// so a plain child hears of it without a filter on the widget.
class LanguageListener : public QObject
{
public:
    LanguageListener(QWidget* owner, std::function<void()> words)
        : QObject(owner), m_words(std::move(words))
    {
        m_words();
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_words();
        return QObject::event(event);
    }

private:
    std::function<void()> m_words;
};

} // namespace

void OnLanguageChange(QWidget* owner, std::function<void()> words)
{
    new LanguageListener(owner, std::move(words));
}

} // namespace ostrivan
