/*
 * Builds the two password forms and sends what is typed into them. Each constructor loads the
 * wording before it makes the edit boxes that show it, then stacks the controls in a column; the
 * text stays in the boxes until a tap reads it. Sending does not wait for a reply, so no result is
 * handled here.
 */
#include "lobby/private_room_dialogs.h"

#include "app/public_data.h"
#include "net/message_factory.h"
#include "net/messages/private_room_messages.h"
#include "ui/forms.h"
#include "ui/loading.h"

namespace niu {
namespace {

constexpr size_t kLongestEntry = 12;

}  // namespace

void requestPrivateRoom(const std::string& password) {
    sendMessage<enterPrivateRoomMsg>([&](enterPrivateRoomMsg& request) { request.password = password; });
}

createRoom::createRoom() {
    initWithBlack();
    textDictionary.load("createroom.plist");
    Sprite* content = addTitledContent(addPanel("ggao1_n.png", close, {20, 10}), "创建房间", 38);
    LinearBox* form = place(content, column(content->size()));
    nameBox_ = form->append(editBox("bxx4_n.png", textDictionary.localizedText("roomname"), kLongestEntry),
                            {.top = 90});
    passwordBox_ = form->append(
        editBox("bxx4_n.png", textDictionary.localizedText("roompsw"), kLongestEntry)->masked(), {.top = 40});
    form->append(button("ann1_n.png", "ann1_s.png")->caption("wen1_n.png")->onTap([this] { confirm(); }),
                 {.top = 70});
}

void createRoom::confirm() {
    Loading::show("创建房间中...");
    // The password is also put in the global state before the request goes out, so it can be read
    // there once the reply comes.
    globals().privateRoomPassword = passwordBox_->text();
    sendMessage<createPrivateRoomMsg>([this](createPrivateRoomMsg& request) {
        request.roomName = nameBox_->text();
        request.password = passwordBox_->text();
    });
}

inputPrivatePsw::inputPrivatePsw() {
    initWithBlack();
    textDictionary.load("createroom.plist");
    Sprite* panel = addPanel("sj1_n.png", close, {25, 25});
    addTitleRibbon(panel, "title_room_password.png");
    LinearBox* form = place(panel, column(panel->size()));
    // The tap handler captures its own reference to the box, so the form needs no member for it.
    const Ref<EditBox> passwordBox = form->append(
        editBox("dlu9_n.png", textDictionary.localizedText("roompsw"), kLongestEntry)->masked(), {.top = 70});
    form->append(
        button("sj2_n.png", "sj2_s.png")->onTap([passwordBox] { requestPrivateRoom(passwordBox->text()); }),
        {.top = 20});
}

}  // namespace niu
