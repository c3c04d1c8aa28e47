/*
 * Keeps one list of registrations for the process, in the order they were made. A post works on a
 * copy of the matching entries, and removal clears an entry's observer before dropping it, so
 * handlers may post, observe and stop observing freely.
 */
#include "engine/core/broadcast.h"

#include <memory>
#include <vector>

#include "engine/core/immortal.h"

namespace engine {
namespace {

struct Registration {
    const Observer* observer;  // Null once removed.
    // Not a copy: the characters must outlive the registration.
    std::string_view name;
    std::function<void(void*)> handler;
};

using Registrations = std::vector<std::shared_ptr<Registration>>;

template <class Matches>
void removeRegistrations(Matches matches) {
    Registrations removed;  // Handlers die after the list is whole again: what they hold may observe too.
    for (const auto& registration : immortal<Registrations>()) {
        if (!matches(*registration)) continue;
        registration->observer = nullptr;
        removed.push_back(registration);
    }
    std::erase_if(immortal<Registrations>(), [](auto& registration) { return !registration->observer; });
}

}  // namespace

void postByName(std::string_view name, void* payload) {
    Registrations due;
    for (const auto& registration : immortal<Registrations>()) {
        if (registration->name == name) due.push_back(registration);
    }
    for (const auto& registration : due) {
        // The shared pointer in `due` keeps a handler alive even if it removes its own
        // registration while running.
        if (registration->observer) registration->handler(payload);
    }
}

void Observer::observeName(std::string_view name, std::function<void(void*)> handler) {
    for (const auto& registration : immortal<Registrations>()) {
        // A repeated request keeps the first handler and drops the new one.
        if (registration->observer == this && registration->name == name) return;
    }
    immortal<Registrations>().push_back(
        std::make_shared<Registration>(Registration{this, name, std::move(handler)}));
    hasObserved_ = true;
}

void Observer::stopObservingAll() {
    // Spares objects that never observed the walk through the list.
    if (!std::exchange(hasObserved_, false)) return;
    removeRegistrations([&](const Registration& each) { return each.observer == this; });
}

}  // namespace engine
