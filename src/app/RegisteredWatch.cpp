#include "app/RegisteredWatch.h"

namespace ostrivan {

RegisteredWatch::RegisteredWatch(HistoryFiles files, QObject* parent)
    : QObject(parent),
      m_watch(std::make_unique<RegistrationWatch>(std::move(files), [this] { emit scanned(); }))
{
}

RegisteredWatch::~RegisteredWatch()
{
    // Stopped and joined while this object is whole, since the worker emits its signal.
    m_watch.reset();
}

} // namespace ostrivan
