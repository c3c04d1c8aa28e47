#pragma once

#include "ui/single_instance.h"

namespace niu {

/// The busy indicator, which blocks the screen until it is removed or its own button closes it.
class Loading : public ColorLayer, public SingleInstance<Loading> {
public:
    explicit Loading(const std::string& text);

    /// Replaces the indicator on screen. It goes on the running scene unless a parent is given.
    static void show(const std::string& text, Node* parent = nullptr);
    static void remove() { close(); }
};

/// The spinner of the busy indicator and of the loading scene.
Sprite* spinner();

}  // namespace niu
