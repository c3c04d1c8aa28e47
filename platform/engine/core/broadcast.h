#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

namespace engine {

struct NoPayload {};

/// A named announcement and the type of the object that comes with it.
///
///     inline constexpr Broadcast<httpRspMsg> kHttpReply{"notify_http_rsp"};
template <class Payload = NoPayload>
struct Broadcast {
    std::string_view name;
};

void postByName(std::string_view name, void* payload);

/// Calls the observers at once, in the order of their registration. Posts nest; an observer that is added
/// or removed during a post is not called by it.
template <class Payload>
void post(Broadcast<Payload> broadcast, std::type_identity_t<Payload>& payload) {
    postByName(broadcast.name, const_cast<std::remove_const_t<Payload>*>(&payload));
}

inline void post(Broadcast<> broadcast) {
    NoPayload nothing;
    post(broadcast, nothing);
}

/// Lets a class observe broadcasts, each at most once, until it stops or is destroyed.
class Observer {
public:
    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    /// The handler is a member function of this object that takes the payload by reference, or nothing.
    template <class Payload, class T, class... Taken>
    void observe(Broadcast<Payload> broadcast, void (T::*handler)(Taken...)) {
        observeName(broadcast.name,
                    [target = static_cast<T*>(this), handler]([[maybe_unused]] void* payload) {
                        (target->*handler)(static_cast<Taken>(*static_cast<Payload*>(payload))...);
                    });
    }

    /// The handler is a function object that takes the payload by reference, or nothing.
    template <class Payload, class Handler>
    requires std::is_class_v<Handler>
    void observe(Broadcast<Payload> broadcast, Handler handler) {
        observeName(broadcast.name, [handler]([[maybe_unused]] void* payload) {
            if constexpr (std::is_invocable_v<Handler>) {
                handler();
            } else {
                handler(*static_cast<Payload*>(payload));
            }
        });
    }

    void stopObservingAll();

protected:
    ~Observer() { stopObservingAll(); }

private:
    void observeName(std::string_view name, std::function<void(void*)> handler);

    bool hasObserved_ = false;
};

}  // namespace engine
