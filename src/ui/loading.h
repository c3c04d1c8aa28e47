#pragma once

#include <functional>

#include "ui/single_instance.h"

namespace niu {

/// The busy indicator, which blocks the screen until it is removed or its own button closes it.
class Loading : public ColorLayer, public SingleInstance<Loading> {
public:
    /// Its close button does `onClose`, which is to close it unless said otherwise.
    explicit Loading(const std::string& text, std::function<void()> onClose = close);

    /// Replaces the indicator on screen. It goes on the running scene unless a parent is given.
    static void show(const std::string& text, Node* parent = nullptr);
    static void remove() { close(); }
};

/// The spinner of the busy indicator and of the loading scene.
Sprite* spinner();

}  // namespace niu
