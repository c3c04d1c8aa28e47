#pragma once

#include "engine/widgets/list_view.h"
#include "tables/hundred/side_panel.h"
#include "ui/single_instance.h"

namespace niu {

/// The past rounds of the hundred-player table: a column for each, saying which hands won.
class Hhistory : public SidePanel, public SingleInstance<Hhistory> {
public:
    Hhistory();

    static void show() { open(); }

private:
    void refleshData();

    Ref<ListView> roundList;
};

}  // namespace niu
