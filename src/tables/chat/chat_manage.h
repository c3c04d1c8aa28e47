#pragma once

#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "ui/layout.h"

namespace niu {

/// The chat of a Niu-Niu table: the panel for typing a line or tapping a phrase, the record of what was said,
/// and the bubbles. Sending shows nothing by itself; the server pushes every line back to the table.
class chatManage : public Node {
public:
    enum Mode { kFiveSeat = 100, kHundred = 101 };

    static chatManage* chatNode() { return make<chatManage>(); }

    /// Opens the panel with the phrases of that table.
    void show(int mode);
    /// Removes the panel, and the bubbles with it.
    void close() { removeAllChildren(); }

    /// A line from the player whose box lies around `boxCenter`, at a seat position of the five-seat table.
    void showReceiveMsg(const std::string& text, const std::string& nickname, int position, Vec2 boxCenter);
    void showReceiveMsgInHundred(const std::string& text, Vec2 point);

private:
    void addTabs(Node* panel);
    void addLists(Node* panel);
    void addInputRow(Node* panel);
    void selectTab(bool phrases);
    void showUse() { selectTab(true); }
    void showrecord();
    void buttonClicked(Widget* sender);
    void useOftenClicked(Widget* sender);
    void say(const std::string& line);

    Ref<EditBox> inputBox;
    Ref<ListView> phraseList;
    Ref<ListView> recordList;
    Ref<Button> phraseTab;
    Ref<Button> recordTab;
    Ref<Label> phraseTabLabel;
    Ref<Label> recordTabLabel;
    int chatMode = kFiveSeat;
    std::vector<std::string> records;
};

}  // namespace niu
