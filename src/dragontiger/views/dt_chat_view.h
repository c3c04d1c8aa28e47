#pragma once

#include "dragontiger/views/dt_popup.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"

namespace niu {

/// The chat panel: the lines heard during this visit, and a box to type one. It stays on the table, hidden
/// while it is not in use.
class DTChatView : public DTPopup {
public:
    DTChatView();

    void show();
    /// Also forgets what was typed.
    void hide();
    void dismiss() override { hide(); }

    void addHistory(const std::string& line);

private:
    void onSendClick();

    Ref<Widget> panel_;
    Ref<EditBox> input_;
    Ref<ListView> history_;
};

}  // namespace niu
