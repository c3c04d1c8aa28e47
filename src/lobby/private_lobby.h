#pragma once

#include "engine/widgets/edit_box.h"
#include "engine/widgets/table_view.h"
#include "net/messages/private_room_messages.h"
#include "ui/base_layer.h"

namespace niu {

/// The list of private five-seat rooms, from which the player creates one, looks one up or enters one.
class privateLobby : public BaseLayer, private TableSource {
public:
    privateLobby();
    static Scene* createScene() { return sceneOf(make<privateLobby>()); }

private:
    float addTopBar();
    float addHeader(float top);

    void onEnterTransitionDidFinish() override;
    void onKeyReleased(Key key) override;
    void httpReqError(const httpRspMsg&) override {}

    size_t numberOfCellsInTableView(TableView*) override { return privateRoomList.size(); }
    Size tableCellSizeForIndex(TableView*, size_t) override { return rowSize_; }
    Node* tableCellAtIndex(TableView*, size_t index) override;
    void tableCellTouched(TableView*, size_t index) override;

    void buttonClicked(Widget* sender);
    void search();
    void getPrivateRoomList();
    static void gotoPrivateRoom();

    void onMessage(Message& message) override;
    void onRoomList(const getRoomListMsg& reply);
    static void onRoomFound(const privateRoom& room);
    static void onEntered(const enterPrivateRoomMsg& reply);

    std::vector<privateRoom> privateRoomList;
    Ref<TableView> table_;
    Ref<EditBox> roomNumberBox;
    Size rowSize_;
};

}  // namespace niu
