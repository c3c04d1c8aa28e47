#pragma once

#include "app/game_system.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/widgets/table_view.h"
#include "lobby/lobby_tags.h"
#include "ui/base_layer.h"
#include "ui/navigation.h"
#include "ui/quitting.h"

namespace niu {

struct FunTableBean;
struct getOnLineNumMsg;
struct hasNewsMsg;
struct loginGameMsg;
struct PushSpeakerMsg;
struct sendSpeakerMsg;

/// The scene that every sign-in leads to and every game returns to: one of four sub-lobbies between a top and
/// a bottom bar. Each group of operations below lies in the file that its heading names.
class lobbyScene : public BaseLayer, private TableSource {
public:
    static Scene* createScene(lobbyType type) { return sceneOf(make<lobbyScene>(type)); }

    explicit lobbyScene(lobbyType type);

private:
    // lobby_scene.cpp: coming and going, and the player's data.
    void onEnterTransitionDidFinish() override;
    void onKeyReleased(Key key) override;
    void httpReqImg(const httpRspImg& reply) override;
    void helpIfBankrupt();
    void greetAfterSignIn();
    void updateInfo();
    void updatePic();
    void showVip();
    void showNewSettingTips(int tag);
    /// Tells a banned player so, and then answers true.
    bool refuseBanned();
    static void exitGame() { quitOnceStored(); }

    // lobby_layout.cpp: what stands around every sub-lobby.
    void showBaseUI();
    void buildTopBar();
    Node* buildPlayerGroup();
    void buildStartBar();
    void buildPlainBar();
    void buildHornBar();
    void buildFirstPayButton();
    Button* barButton(const std::string& stem, int tag);
    std::vector<Button*> functionButtons();

    // sub_lobbies.cpp
    void showSubLobby(lobbyType type);
    void showTopLobbyUI();
    void showNormalLobbyUI();
    void showSlotLobbyUI();
    void showHundredLobbyUI();
    void showTopBottomUI(const char* title, Node* bottomBar);
    void hideTopLobbyUI();
    /// Hides any of the three sub-lobbies that show tiles.
    void hideTileLobbyUI();
    void hideTopBottomUI();
    void removeTableview();
    /// Hides the sub-lobby on screen and shows that one a moment later. During a switch it changes the goal.
    void switchTo(lobbyType type);
    bool isSwitching() const;
    void backToTopLobby();
    Button* tile(Picture picture, Picture highlight, int tag, void (lobbyScene::*onTap)(Widget*));
    static bool isDragonTigerOpen();

    size_t numberOfCellsInTableView(TableView*) override;
    Size tableCellSizeForIndex(TableView*, size_t index) override;
    Node* tableCellAtIndex(TableView*, size_t index) override;
    void tableCellHighlight(TableView* table, size_t index) override;
    void tableCellUnhighlight(TableView* table, size_t index) override;
    void tableCellTouched(TableView* table, size_t index) override;
    Vec2 cellCentre(size_t index) const;

    // lobby_buttons.cpp
    void buttonClicked(Widget* sender);
    void openSafe();

    // lobby_offers.cpp: ways to more coins.
    static void buyMoney();
    void quickBuy();
    void showBankruptBuy();
    void offerCoinsForRoom(const roomConfig& room);
    void offerCoinsAfterRelief();

    // lobby_connection.cpp: what the lobby server says.
    void onMessage(Message& message) override;
    void onLobbyLogin(const Message& reply);
    void refreshFigures();
    void onOnlineCounts(const getOnLineNumMsg& reply);
    void onSpeakerLine(const PushSpeakerMsg& push);
    void onSpeakerSent(const sendSpeakerMsg& reply);
    void onNews(const hasNewsMsg& push);
    void offerLogin(const std::string& reason);
    static void sendLogin();
    static void kickoutTologin() { returnToSignIn(); }

    // table_entry.cpp: from a tap to a table of the lobby server.
    void startBtnClicked();
    void normalBtnClicked(Widget* sender);
    void hundredBtnClicked(Widget* sender);
    void quickMatch();
    void onMatched(const Message& reply, const std::string& busyText);
    void onJoined(loginGameMsg& reply);
    void enterlastroom();
    void returnToSeat();
    void returnToFiveSeatTable();
    void enterFiveSeatTable(loginGameMsg& reply);
    void enterHundredTable(loginGameMsg& reply);
    void enterPrivateLobby();

    // mini_game_entry.cpp: the games on other servers.
    void slotBtnClicked(Widget* sender);
    void onFlipSlotConfig(const httpRspMsg& reply);

    void enterFruitSlot();

    void enterHorseSlot();

    void enterDTGame();

    /// Hands over to the fruit slot's or the horse race's server, whose record has that name. Without such a
    /// record it changes nothing and answers false.
    bool leaveForMiniGame(const std::string& record, FunTableBean& table, MiniGameKind kind);
    void stopCorvaneSocket();
    void openCorvaneSocket();

    // mini_game_resume.cpp: back into the game in which the player still sits.
    void resumeMiniGame();
    void onResume() override;
    void openFunSocket(const YuleConfig& server);
    void closeFunSocket();
    void onSocketConnectedSlot();
    void onMessageSlot(const Message& message);
    void onSocketDisconnectedSlot();

    // lobby_replies.cpp: the API.
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg&) override {}
    void onVipReply(const httpRspMsg& reply);
    void onReliefReply(const httpRspMsg& reply);
    void onVersionReply(const httpRspMsg& reply);
    void getBankruptcy();
    void buyVip();
    void checkVersion();
    static void updateGame();

    lobbyType lobbyType_ = kTopLobby;
    bool resuming_ = false;  ///< The mini-game connection stands in for the lobby's.
    Size cellSize;
    float centreMargin = 0;  ///< Widens the first category cell, so that the three stand in the middle.

    Ref<Node> topBar;
    Ref<Node> startBar;
    Ref<Node> plainBar;  ///< The bottom bar without the start button.
    Ref<Node> hornBar;
    Ref<Sprite> titleSprite;
    Ref<Button> headBox;
    Ref<Sprite> avatarImage;
    Ref<Button> backButton;
    Ref<Button> settingsButton;
    Ref<Button> moreGamesButton;  ///< Null while other games are off.
    Ref<Label> nicknameText;
    Ref<Label> coinsText;
    Ref<Label> onlineText;
    Ref<Label> onlineTextCopy;
    Ref<TableView> categoryTable;  ///< The cells of the top lobby, while it is shown.
    Ref<Node> tilePanel;           ///< The tiles of any other sub-lobby, while it is shown.
};

}  // namespace niu
