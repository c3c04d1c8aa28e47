/*
 * Checks the bytes of the mini games' requests and what parsed replies and pushes write into me(),
 * the fruit table and the horse table. SetUp() gives each test the same player and fresh tables;
 * expectRequest() then compares a packet with its written form, and parsed() applies a body to the
 * shared state. Within a test the parses build on one another, so their order matters: several
 * checks are about values that a later message must leave alone.
 */
#include <gmock/gmock.h>

#include "app/game_system.h"
#include "app/local_info.h"
#include "minigames/fun_message_factory.h"
#include "minigames/messages/fruit_messages.h"
#include "minigames/messages/horse_messages.h"
#include "tests/support/wire.h"

namespace niu {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using wire::expectRequest;
using wire::kOk;
using wire::parsed;

// The player is user 7 on seat 3 of table 900. This block names table 901, with status 2.
const std::string kHeader = kOk + "4:7 2:4 4:901 2:2 ";
const std::string kSeat = "4:7 4:900 2:3 ";

/// `count` amounts, rising by one from `first`.
std::string amounts(int count, int first) {
    std::string listing = " ";
    for (int i = 0; i < count; ++i) listing += fmt::format("8:{} ", first + i);
    return listing;
}

template <class Table>
void expectBets(const Table& table, int firstOwn, int firstTotal) {
    // The amounts rise by one, so an entry read from the wrong place, or own bets swapped with
    // totals, does not go unnoticed.
    for (int i = 0; i < std::ssize(table.myBets); ++i)
        EXPECT_THAT(std::tie(table.myBets[i], table.allBets[i]), FieldsAre(firstOwn + i, firstTotal + i));
}

struct MiniGameMessages : testing::Test {
    void SetUp() override {
        me() = {};
        me().uid = 7;
        me().nickname = "牛";
        // More than 32 bits can hold, so that a coin field cut short would show.
        me().coins = 5'000'000'000;
        me().tableId = 900;
        me().seatNo = 3;
        me().sid = kLoginGuest;
        me().mtkey = "key";
        me().miniGame = kHorseRace;
        FruitTableBean::releaseFruitTableBean();
        HorseTableBean::releaseHorseTableBean();
    }

    FruitTableBean& fruit = fruitTable();
    HorseTableBean& horse = horseTable();
};

TEST_F(MiniGameMessages, TheFactoryKnowsExactlyItsTable) {
    std::vector<int> ids;
    // Ids are tried on both sides of the table's range, and cmd is listed instead of the id, so a
    // message registered under the wrong number fails too.
    for (int id = -1; id < 1000; ++id)
        if (const auto message = FunMessageFactory::getInstance()->createMessage(id))
            ids.push_back(message->cmd);
    EXPECT_EQ(ids, (std::vector{1,   3,   5,   48,  113, 144, 145, 257, 512, 513, 514, 515, 518,
                                519, 520, 529, 530, 531, 534, 535, 536, 537, 592, 593, 595}));
}

TEST_F(MiniGameMessages, Requests) {
    const std::string session = fmt::format(R"('{{"cid":{},"gameid":4,"pid":{},"sid":100}}{}')",
                                            localInfo::getCid(), localInfo::getPid(), '\n');
    expectRequest<FunLoginPacket>("4:7 '牛' 8:5000000000" + session + "'key'");
    expectRequest<FunMatchPacket>("4:7 2:2 8:5000000000");
    expectRequest<FunOnlineNumPacket>("4:7");
    expectRequest<FunHeartBeatPacket>("4:7 4:3");
    expectRequest<FunLoginServerPacket>("4:7 '牛' 4:900 8:5000000000" + session);
    expectRequest<FunLeaveGame>(kSeat);
    expectRequest<FunGetTableInfPacket>("4:7 4:900");
    expectRequest<FruitUserBetPacket>(kSeat + "08 8:990", [](auto& bet) { bet.area = 8, bet.amount = 990; });
    expectRequest<FruitChatPacket>(kSeat + "01 '好'", [](auto& chat) { chat.chatText = "好"; });
    expectRequest<FruitXuYaPacket>(kSeat);
    expectRequest<HorseUserBetPacket>(kSeat + "0f 8:9", [](auto& bet) { bet.pairCode = 15, bet.amount = 9; });
    expectRequest<HorseChatPacket>(kSeat + "01 ''");
    expectRequest<HorseXuYaPacket>(kSeat);
    expectRequest<HorseGetHistoryPacket>(kSeat);
}

TEST_F(MiniGameMessages, LoginMatchCountsAndPushes) {
    parsed<FunLoginPacket>(kOk + "4:7");
    EXPECT_FALSE(fruit.isResume || horse.isResume);
    // A login that names table 55 and game 1 resumes: it moves the player from the horse race to
    // the fruit game and marks that table alone.
    parsed<FunLoginPacket>("0001 '' 4:7 4:55 2:1");
    EXPECT_THAT(std::tie(me().tableId, me().miniGame, fruit.isResume, horse.isResume),
                FieldsAre(55, kFruitSlot, true, false));

    parsed<FunMatchPacket>(kOk + "4:7 4:56 2:-2");
    EXPECT_THAT(std::tie(me().tableId, me().roomId), FieldsAre(56, -2));
    parsed<FunOnlineNumPacket>(kOk + "4:7 2:3  2:3 4:30  2:1 4:10  2:2 4:20");
    EXPECT_THAT(std::tie(fruit.onlineNum, horse.onlineNum), FieldsAre(10, 20));

    EXPECT_EQ(parsed<FunClientSpeakerPacket>("2:2 '喂'")->speakerText, "喂");
    // The kicked user is read although the status is a refusal, and it is the last field, 8, not
    // the header's 7.
    EXPECT_EQ(parsed<FunServerKickPacket>("2:-1 '' 4:7 2:4 4:901 2:2 4:8")->kickedUid, 8);
}

TEST_F(MiniGameMessages, TheSeatWritesBothStatesAndTheSnapshotOnlyTheOwnGames) {
    // 0c and 13 are 12 seconds left and start cell 19. The player is in the horse race, yet the
    // fruit table is filled as well; the horse table gets status and time but no table id.
    parsed<FunLoginServerPacket>(kHeader + "2:9 4:9 2:5 8:600 0c 13" + amounts(8, 100));
    EXPECT_THAT(std::tie(me().playerStatus, me().tableId, me().seatNo, me().coins),
                FieldsAre(4, 901, 5, 600));
    EXPECT_THAT(std::tie(fruit.tableStatus, fruit.leftTime, fruit.startCell, fruit.allBets[7]),
                FieldsAre(2, 12, 19, 107));
    EXPECT_THAT(std::tie(horse.tableId, horse.tableStatus, horse.leftTime), FieldsAre(0, 2, 12));

    // The same opening is read twice, each time as me().miniGame says: with 15 amounts of each
    // sort for the horses, then 8 for the fruit. The first reading leaves the fruit table at 12
    // seconds.
    const std::string snapshot = kOk + "4:7 2:4 4:1 2:1 2:9 2:6 8:700 'x' 07 02 ";
    parsed<FunGetTableInfPacket>(snapshot + amounts(15, 1) + amounts(15, 50));
    expectBets(horse, 1, 50);
    EXPECT_THAT(std::tie(horse.tableStatus, horse.leftTime, fruit.leftTime), FieldsAre(1, 7, 12));
    me().miniGame = kFruitSlot;
    parsed<FunGetTableInfPacket>(snapshot + amounts(8, 2) + amounts(8, 60));
    expectBets(fruit, 2, 60);
    EXPECT_THAT(std::tie(fruit.tableStatus, fruit.leftTime, fruit.startCell, me().seatNo, me().coins),
                FieldsAre(1, 7, 2, 6, 700));
}

TEST_F(MiniGameMessages, FruitBetsAndChat) {
    // Only the low byte of the time is kept: 300 - 256 = 44.
    parsed<FruitTableStatusPacket>(kHeader + "2:300");
    EXPECT_THAT(std::tie(fruit.tableId, fruit.tableStatus, fruit.leftTime), FieldsAre(901, 2, 44));
    parsed<FruitUserBetPacket>(kHeader + "4:9 2:9 8:9 8:600" + amounts(8, 1) + amounts(8, 20));
    expectBets(fruit, 1, 20);
    EXPECT_EQ(me().coins, 600);
    parsed<FruitTableBetsPacket>(kHeader + amounts(8, 2) + amounts(8, 30));
    expectBets(fruit, 2, 30);
    parsed<FruitXuYaPacket>(kHeader + "4:9 8:500" + amounts(8, 3) + amounts(8, 40));
    expectBets(fruit, 3, 40);

    // The last field is the sender's balance: user 8 leaves the player's 500 alone, while user 7,
    // the player, gets 1.
    const auto line = parsed<FruitChatPacket>(kHeader + "4:8 '马' 01 '好' 8:1");
    EXPECT_THAT(std::tie(line->senderName, line->chatText, me().coins), FieldsAre("马", "好", 500));
    parsed<FruitChatPacket>(kHeader + "4:7 '牛' 01 '好' 8:1");
    EXPECT_EQ(me().coins, 1);
}

TEST_F(MiniGameMessages, AFruitResultKeepsOnlySevenCellsOfTheRing) {
    const std::string tail = "8:300 8:1000 8:42 4:9 '马' 8:77 4:9 4:9";
    // Nine cells are announced and all nine are read, or the tail would be misread; the first
    // seven are kept. Hex 14 is 20, off the ring, and becomes 255. The win is net: 300 - 1000 =
    // -700.
    parsed<FruitGameResultPacket>(kHeader + "05 02 09  00 13 14 03 04 05 06 07 08 " + tail);
    EXPECT_THAT(fruit.lightCells, ElementsAre(0, 19, 255, 3, 4, 5, 6));
    EXPECT_THAT(std::tie(fruit.startCell, fruit.awardType, fruit.winMoney, me().coins, fruit.resultMsg,
                         fruit.secondFigure),
                FieldsAre(5, 2, -700, 42, "马", 77));
    // A shorter result has to clear the cells that the longer one left behind.
    parsed<FruitGameResultPacket>(kHeader + "05 01 01  08 " + tail);
    EXPECT_THAT(fruit.lightCells, ElementsAre(8, 255, 255, 255, 255, 255, 255));
}

TEST_F(MiniGameMessages, HorseBetsResultsAndHistory) {
    parsed<HorseTableBetsPacket>(kHeader + amounts(15, 2) + amounts(15, 30));
    expectBets(horse, 2, 30);
    // A bets push leaves the status alone, though its header has 2.
    EXPECT_EQ(horse.tableStatus, 0);
    parsed<HorseUserBetPacket>(kHeader + "4:9 2:9 8:9 8:600" + amounts(15, 1) + amounts(15, 20));
    expectBets(horse, 1, 20);
    parsed<HorseTableStatusPacket>(kHeader + "2:25");
    EXPECT_THAT(std::tie(horse.tableStatus, horse.leftTime, me().coins), FieldsAre(2, 25, 600));

    const std::string tail = " 8:800 8:10 8:42 4:9 '马' 8:77 4:9 4:9";
    // 0f sets the pair and the odds; 00 and 10 name no pair and must leave them, so 0f has to come
    // first.
    for (const char* code : {"0f", "00", "10"}) {
        parsed<HorseGameResultPacket>(kHeader + "09" + code + tail);
        EXPECT_THAT(std::tie(horse.pairHorse1, horse.pairHorse2, horse.odds), FieldsAre(5, 6, 80));
    }
    EXPECT_THAT(std::tie(horse.myWin, horse.myTotalBet, me().coins, horse.bestUserName, horse.bestUserWin),
                FieldsAre(800, 10, 42, "马", 77));
    EXPECT_THAT(parsed<HorseGetHistoryPacket>(kHeader + "2:3 05 0f 01")->history, ElementsAre(5, 15, 1));
}

TEST_F(MiniGameMessages, ABetUnitOfZeroLeavesTheDefault) {
    fruit.setLimits({.name = "furit", .ip = "", .reqmoney = 5, .onebet = 0, .speakmoney = 6});
    EXPECT_THAT(std::tie(fruit.minMoney, fruit.betUnit, fruit.chatMoney), FieldsAre(5, 10'000, 6));
}

}  // namespace
}  // namespace niu
