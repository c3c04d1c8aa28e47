#pragma once

#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The table's volume popup. The volumes are stored when it goes, by its button or with its scene.
class audioSetting : public baseView, public SingleInstance<audioSetting> {
public:
    static void show() { reopen(); }

    audioSetting();

private:
    void onExit() override;
};

}  // namespace niu
