/*
 * Pushes hand-written server messages at a running five-seat table and checks what is drawn once
 * the animations have had their time. The fixture sits the own player, 7, on seat 2, player 8 on
 * seat 3 and player 9 on seat 200, which the table lacks. `push` parses a body and posts it as a
 * socket message, `deal` starts a hand that way, and the waits between them move the simulated
 * clock.
 */
#include "app/myinfo.h"
#include "app/screen_setup.h"
#include "engine/storage/assets.h"
#include "net/messages/table_messages.h"
#include "tables/chat/chat_manage.h"
#include "tables/five_seat/magic_face.h"
#include "tables/five_seat/room_scene.h"
#include "tests/support/stage.h"
#include "tests/support/wire.h"

// What the practice server never sends; the journeys cover the rest.
namespace niu {
namespace {

class FiveSeatTable : public test::Stage {
protected:
    FiveSeatTable() {
        director().setView({"test", {1280, 720}});
        setUpScreen();
        me().uid = 7;
        director().replaceScene(roomScene::createScene(
            roomScene::kMatchedRoom,
            {{{.uid = 7, .seat = 2}, {.uid = 8, .seat = 3}, {.uid = 9, .seat = 200}}}));
        frames(2);
    }

    /// A push whose status block puts the player in the hand.
    template <class T>
    static void push(const std::string& body) {
        post(kSocketMessage, *wire::parsed<T>(wire::kOk + "4:7 2:4 4:0 2:2 " + body));
    }

    /// To the seats 2, 200 and 3.
    static void deal(const std::string& cards) {
        push<startGameMsg>("0c " + cards + " 03 4:7 2:4 02 4:9 2:4 c8 4:8 2:4 03 2:0 '' 4:100");
    }
};

TEST(FiveSeatGeometry, SeatsGoRoundFromTheOwnOne) {
    // The own seat has position 1 and the count wraps: from seat 2, seat 0 is 3 seats on, since (0
    // - 2 + 5) % 5 = 3, and so has position 4. A seat of 5, or an own seat of 255, gives no
    // position.
    EXPECT_THAT((std::array{posOfSeat(2, 2), posOfSeat(3, 2), posOfSeat(4, 2), posOfSeat(0, 2),
                            posOfSeat(1, 2), posOfSeat(5, 2), posOfSeat(1, 255)}),
                testing::ElementsAre(1, 2, 3, 4, 5, kNoPos, kNoPos));
}

TEST_F(FiveSeatTable, LongNicknamesKeepTheirSizeAndAreCutShortOnThePlates) {
    const std::string names[] = {"Wolfgang_Max", "鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫", "龘龘龘龘龘龘龘龘龘龘龘龘",
                                 "牛友"};
    me().nickname = names[0];
    roomScene::Arrival arrival;
    // Players 7 to 10 take the seats 2, 3, 4 and 0.
    for (int i = 0; i < 4; ++i)
        arrival.players.push_back({.uid = 7 + i, .nickname = names[i], .seat = uint8_t((2 + i) % kSeats)});
    director().replaceScene(roomScene::createScene(roomScene::kMatchedRoom, arrival));
    frames(2);
    const float area = 1.4f * roomScene::getInstance()->geometry.boxSize.width;
    for (const std::string& name : names) {
        const std::vector<Drawn> plate = drawn(name);
        ASSERT_EQ(plate.size(), 1u) << name;
        // A name scaled down to fit would be lower than a line of size 20.
        EXPECT_EQ(plate[0].rect.size.height, lineHeight(20)) << name;
        EXPECT_LE(plate[0].rect.size.width, std::ceil(area)) << name;
    }
    EXPECT_LT(drawn(names[3])[0].rect.size.width, 50);
}

TEST_F(FiveSeatTable, TheDealGetsPastBadSeatsBadCardsAndAPlayerWhoLeaves) {
    EXPECT_EQ(drawn("room9_n.png").size(), 2u);
    deal("3d 4e 0f");
    wait(0.9f);
    push<leaveMsg>("4:8");
    wait(1);
    // One face and four backs make one hand of five: 3d is the king of spades, while 4e and 0f
    // show backs like the two cards still to come.
    EXPECT_EQ(drawn("paidi.png").size(), 1u);
    EXPECT_EQ(drawn("heitao13.png").size(), 1u);
    EXPECT_EQ(drawn("beimian.png").size(), 4u);
    EXPECT_EQ(drawn("wen10_n.png").size(), 1u);

    // Read as faces, the two bytes that are no cards would make five faces of the three kings.
    push<openMyCardMsg>("0f 1d 2d");
    wait(1);
    EXPECT_TRUE(drawn("五花牛").empty());
}

TEST_F(FiveSeatTable, BytesThatAreNoCardsMakeNoHandOfTheirOwnAndTheOpenButtonSaysSo) {
    // The first three cards, the last two, and the hand that they would make if the odd bytes counted.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"01 02 03", "00 4e", "五小牛"},
        {"02 12 22", "32 00", "炸弹牛"},
        {"3d 4d 0f", "1d 2d", "五花牛"},
    };
    for (const auto& [dealt, last, shape] : cases) {
        deal(dealt);
        wait(2);
        push<openMyCardMsg>("0f " + last);
        wait(1);
        EXPECT_TRUE(drawn(shape).empty()) << shape;
        // The scene is the same for all three hands, so a button left over from the one before
        // would make two here.
        EXPECT_EQ(drawn("wen13_n.png").size(), 1u) << shape;
        EXPECT_TRUE(drawn("wen12_n.png").empty()) << shape;
    }
}

TEST_F(FiveSeatTable, AHintAfterTheOpeningOrATouchAfterTheClearingPicksNothing) {
    deal("01 02 07");
    wait(2);
    push<openMyCardMsg>("0f 13 1d");
    wait(1);
    for (const int x : {380, 510, 640}) tap({x, 90});
    // The three picked cards make 1 + 2 + 7 = 10, and the other two leave 3 + 10 = 13, hence a
    // bull of three.
    EXPECT_EQ(drawn("牛三").size(), 1u);

    push<openCardMsg>("4:7 00 03 01 02 07 13 1d");
    push<getTipsMsg>("00 01 02 07 13 1d 4:3 4:0 8:500");
    // The late hint still brings the new coin balance, though it may mark no card.
    EXPECT_EQ(me().coins, 500);
    EXPECT_TRUE(drawn("wen11_n.png").empty());

    push<openMyCardMsg>("0f 13 1d");
    deal("01 02 07");
    wait(2);
    tap({380, 90});
    EXPECT_TRUE(drawn("wen11_n.png").empty());
}

TEST_F(FiveSeatTable, ASnapshotSoonAfterASettlementIsNotClearedAway) {
    deal("01 02 07");
    wait(2);
    push<gameOverMsg>("01 4:7 8:100 8:600 4:1 4:1  00 0000 00 00 4:0 4:0 00 00 ff 4:-1 4:-1");
    wait(1);
    // Back from a cut, the next hand is being dealt: the own cards and the banker call are on the table.
    push<getTableInfoMsg>(
        "4:0 0c 0102071314 0001 0002 0003 0005 "
        "01 4:7 0004 02 'me' 8:600 '' 00 0000 00  0000 '' 4:0 00 00 ff 4:-1 4:-1 4:100");
    // Time enough for the settlement's clearing to strike, had the snapshot not stopped it.
    wait(3);
    EXPECT_EQ(drawn("wen10_n.png").size(), 1u);
    EXPECT_EQ(drawn("paidi.png").size(), 5u);
}

TEST_F(FiveSeatTable, EachAmountRisesEvenlyToItsEndInTwoSeconds) {
    deal("01 02 07");
    wait(2);
    push<gameOverMsg>("02 4:7 8:100 8:600 4:1 4:1  4:8 8:-50 8:450 4:1 4:0  00 0000 00 00 4:0 4:0 00 00 ff");
    const SeatGeometry& geometry = roomScene::getInstance()->geometry;
    const float ownRise = geometry.myCardRects[2].size.height + 20;
    const float otherRise = 1.2f * geometry.boxSize.height;
    wait(0.2f);  // It has faded in.
    const auto bottomOf = [](const char* amount) { return drawn(amount).at(0).rect.origin.y; };
    const float ownStart = bottomOf("+100"), otherStart = bottomOf("-50");
    // The rise is linear: half a second is a quarter of the two seconds, so a rise of 120 stands
    // at 30 after the first step.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
        wait(0.5f);
        EXPECT_NEAR(bottomOf("+100") - ownStart, share * ownRise, 1) << share;
        EXPECT_NEAR(bottomOf("-50") - otherStart, share * otherRise, 1) << share;
    }
    wait(0.1f);
    // A moment past the two seconds the amount rests at its end instead of overshooting.
    EXPECT_FLOAT_EQ(bottomOf("+100"), ownStart + ownRise);
}

TEST_F(FiveSeatTable, OnlyTheFiveEmoticonsFlyAndEachGoesAway) {
    const size_t before = roomScene::getInstance()->children().size();
    // 4294967297 is 2^32 + 1, which would pass for kind 1 if it were cut to 32 bits.
    for (const std::string kind : {"0", "6", "-1", "x", "4294967297", "1", "2", "3", "4", "5"})
        push<chatMsg>("4:8 4:7 02 '" + kind + "' 8:4321");
    EXPECT_EQ(roomScene::getInstance()->children().size(), before + MagicFace::kKinds);
    EXPECT_EQ(drawn("4321").size(), 1u);
    wait(3.7f);
    EXPECT_EQ(roomScene::getInstance()->children().size(), before);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(FiveSeatTable, TheChatPanelKeepsItsTouchesFromTheTable) {
    int touches = 0;
    // This layer is added before the panel, so it gets the touches that the panel lets through: at
    // x 210 the panel takes the tap, at x 100 it does not.
    scene()->add(make<Layer>())->setTouchListener([&](const Touch&) { return ++touches > 0; });
    scene()->add(chatManage::chatNode())->show(chatManage::kHundred);
    tap({210, 400});
    EXPECT_EQ(touches, 0);
    tap({100, 400});
    EXPECT_EQ(touches, 1);
}

}  // namespace
}  // namespace niu
