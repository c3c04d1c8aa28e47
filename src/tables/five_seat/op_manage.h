#pragma once

#include "ui/layout.h"

namespace niu {

class roomScene;

/// Every button of the five-seat table. The table shows and removes them in groups as the hand goes on; a tap
/// sends the matching request.
class opManage : public Node {
public:
    explicit opManage(roomScene& table);
    static opManage* opNode(roomScene& table) { return make<opManage>(table); }

    void showStartBtn();
    void removeStartBtn() { removeChild(kStartTag); }
    void showReadyFlag();
    void removeReadyFlag() { removeChild(kReadyTag); }
    void showBeBankerChoose();
    void removeBeBankerChoose() { removeChild(kCallBoxTag); }
    void showMulChoose();
    void removeMulChoose() { removeChild(kMultipleBoxTag); }
    /// `bull` is what the open button says, and will send.
    void showBullAndTipsBtn(bool bull);
    void removeBullAndTipsBtn() { removeChild(kOpenBoxTag); }
    /// Removes the buttons of a hand.
    void resetOpmanage();

    void showTopBar() { slideTopBar(true); }
    void hideTopBar() { slideTopBar(false); }

    /// Leaves the table, asking first during a hand.
    void turnBackClicked();

private:
    enum Tag {
        kBackTag = 100,
        kStartTag,
        kCallTag,
        kDeclineTag,
        kCallBoxTag,
        kMultipleBoxTag,
        kOpenBoxTag,
        kOpenTag,
        kChangeTableTag,
        kFirstMultipleTag = 110,
        kHintTag = 120,
        kTopBarTag,
        kHandleTag,
        kSettingsTag,
        kChatTag,
        kReadyTag,
    };

    Button* wired(Button* button, Tag tag);
    Button* amberButton(Tag tag, const char* caption);
    Button* greenButton(Tag tag, const char* caption);
    void addOpenBox();
    void addTopBar();
    void slideTopBar(bool shown);
    void autoHideTopBar() { hideTopBar(); }
    void toggleTopBar();

    void btnClicked(Widget* sender);
    void mulBtnClicked(Widget* sender);
    void answerCall(uint8_t call);
    void openHand();
    void changeTable();
    void leaveOk();

    roomScene& table_;
    bool hasBull = false;
    bool topBarShown_ = false;
};

/// Figures from an atlas followed by the picture of their unit, as one node.
Node* numberWithUnit(int number, Picture atlas, Size cell, Picture unit);

}  // namespace niu
