/*
 * Keeps listeners by event name and calls them in the order they were added. Removing one only
 * clears its owner, and the next AddListener for that event sweeps out such entries.
 */
#include "engine/events.h"

namespace wren {

void EventBroadcaster::AddListener(std::string_view name, const Tracked& owner, std::function<void()> handler) {
    auto& listeners = events_[std::string(name)].listeners;
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    listeners.push_back(std::make_shared<Listener>(Listener{&owner, std::move(handler)}));
}

void EventBroadcaster::RemoveListener(std::string_view name, const Tracked& owner) {
    for (const auto& listener : events_[std::string(name)].listeners)
        if (listener->owner.get() == &owner) listener->owner = {};
}

void EventBroadcaster::Broadcast(std::string_view name) {
    const auto event = events_.find(name);
    if (event == events_.end()) return;
    // The copied list keeps the loop valid when a handler adds listeners. Its entries are shared,
    // so a removal made by a handler still shows here.
    for (const auto& listener : std::vector(event->second.listeners))
        if (listener->owner) listener->handler();
}

void EventBroadcaster::MarkAsPermanent(std::string_view name) {
    events_[std::string(name)].isPermanent = true;
}

void EventBroadcaster::dropAllButPermanent() {
    std::erase_if(events_, [](const auto& entry) { return !entry.second.isPermanent; });
}

}  // namespace wren
