#pragma once

#include "ui/layout.h"

namespace niu {

/// For a popup `T` of which at most one is open. However the popup leaves its scene, it is forgotten. A busy
/// indicator that belongs in front of the popup is shown after `open`, not by the constructor.
///
///     class help : public baseView, public SingleInstance<help> {
///     public:
///         static void show() { open(); }
template <class T>
class SingleInstance {
public:
    /// The open popup, or null.
    static T* getInstance() {
        T* popup = static_cast<T*>(instance_);
        return popup && popup->parent() ? popup : nullptr;
    }

    /// Safe with none open.
    static void close() {
        if (T* popup = getInstance()) popup->removeFromParent();
    }

protected:
    ~SingleInstance() {
        if (instance_ == this) instance_ = nullptr;
    }

    /// The popup that is open on the running scene, or else a new one made from the arguments.
    template <class... Args>
    static T* open(Args&&... args) {
        T* popup = getInstance();
        return popup && popup->parent() == runningScene() ? popup : reopen(std::forward<Args>(args)...);
    }

    /// A new popup in place of the open one.
    template <class... Args>
    static T* reopen(Args&&... args) {
        return reopenOn(runningScene(), std::forward<Args>(args)...);
    }

    template <class... Args>
    static T* reopenOn(Node* parent, Args&&... args) {
        close();
        T* popup = make<T>(std::forward<Args>(args)...);
        instance_ = popup;
        return parent->add(popup, {.z = kOverlayZ});
    }

private:
    static inline SingleInstance* instance_ = nullptr;
};

}  // namespace niu
