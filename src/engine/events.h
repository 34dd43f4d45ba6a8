// Events without arguments: those broadcast by name, and those that belong to one widget.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"

namespace wren {

class Signal {
public:
    void add(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    // A handler may add or clear handlers.
    void fire() const {
        for (const auto& handler : std::vector(handlers_)) handler();
    }

private:
    std::vector<std::function<void()>> handlers_;
};

class EventBroadcaster {
public:
    // The listener is heard until it is removed or its owner is gone.
    void AddListener(std::string_view name, const Tracked& owner, std::function<void()> handler);
    void RemoveListener(std::string_view name, const Tracked& owner);
    // A listener added during a broadcast hears the next one; one removed during it is not called.
    void Broadcast(std::string_view name);
    // Lets the event's listeners survive a change of scene.
    void MarkAsPermanent(std::string_view name);
    void dropAllButPermanent();

private:
    struct Listener {
        Handle<const Tracked> owner;
        std::function<void()> handler;
    };
    struct Event {
        std::vector<std::shared_ptr<Listener>> listeners;
        bool isPermanent = false;
    };

    std::map<std::string, Event, std::less<>> events_;
};

}  // namespace wren
