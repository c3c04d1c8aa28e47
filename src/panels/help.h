#pragma once

#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The rules of Niu-Niu.
class help : public baseView, public SingleInstance<help> {
public:
    static void show() { open(); }

    help();
};

}  // namespace niu
