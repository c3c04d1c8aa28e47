#pragma once

#include "engine/widgets/list_view.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The lobby's settings hub: a list that leads to the other panels and the legal pages, with the volumes.
class settingView : public baseView, public SingleInstance<settingView> {
public:
    static void show() { open(); }

    settingView();

private:
    void addHelpRows(ListView* list);
    void addAccountRows(ListView* list);
    void onExit() override;
};

}  // namespace niu
