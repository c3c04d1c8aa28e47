/*
 * Checks the parts of the table's views that need no screen: the round history with its strip of
 * beads, its road and its record, the texts for amounts, and the steps of the settlement count.
 * Rounds go in as letters, through `play` one by one or through `scores` and `listed` as a whole
 * list, and come out as letters again, so an expected road reads like the drawn one.
 */
#include <gmock/gmock.h>

#include "dragontiger/net/dt_messages.h"
#include "dragontiger/views/dt_bankers_view.h"
#include "dragontiger/views/dt_game_over_view.h"
#include "dragontiger/views/dt_history.h"
#include "tests/support/wire.h"
#include "ui/amounts.h"

namespace niu {
namespace {

using testing::_;
using testing::Each;
using testing::FieldsAre;

// Rounds are written as letters: D for the dragon, T for the tiger and = for a tie.
constexpr std::string_view kLetters = " D=T";

void play(DTHistory& history, std::string_view rounds) {
    // The position in `kLetters` is the value of the side, D being 1, and the blank fills place 0.
    // The assertion demands that the strip takes the round, so `play` suits only histories with
    // room left.
    for (const char letter : rounds) ASSERT_TRUE(history.add({static_cast<DTSide>(kLetters.find(letter))}));
}

std::vector<DTScoreInfo> scores(std::string_view rounds) {
    std::vector<DTScoreInfo> list;
    // One against zero for a winner, and zero against zero for a tie.
    for (const char letter : rounds) list.push_back({letter == 'D', letter == 'T'});
    return list;
}

/// The same rounds as a history reply brings them, a dragon's and a tiger's value each.
std::vector<DTScoreInfo> listed(const std::string& rounds) {
    std::string body = wire::kOk + "4:7 2:4 4:901 2:2 2:" + std::to_string(rounds.size()) + " ";
    // The pairs are 12 against 3, 2 against 11 and 7 against 7, so parsing has to work out the
    // winner itself.
    for (const char letter : rounds) body += letter == 'D' ? "0c 03 " : letter == 'T' ? "02 0b " : "07 07 ";
    return wire::parsed<DTGetLuShuPacket>(body)->rounds;
}

std::string lettersOf(const std::vector<DTSide>& rounds) {
    std::string letters;
    for (const DTSide winner : rounds) letters += kLetters[winner];
    return letters;
}

std::string roadOf(const DTHistory& history) {
    std::string road;
    for (const auto& column : history.roadColumns()) road += (road.empty() ? "" : " ") + lettersOf(column);
    return road;
}

TEST(DTHistory, RoadColumns) {
    // The road goes on where the strip of beads is full.
    std::string fullRoad;
    for (size_t column = 0; column < DTHistory::kMostBeads / DTHistory::kRoadRows; ++column)
        fullRoad += "DDDDD ";
    // A column holds five rounds and ends early when the other side wins. A tie never ends it, and
    // a column of ties takes whichever side wins next. In `TTTTT=D` the column is full, so the tie
    // opens the next one and D joins it.
    const std::pair<std::string, std::string> cases[] = {
        {"DDDDDD", "DDDDD D"},   {"D=T", "D= T"},
        {"==DD", "==DD"},        {"=====D", "===== D"},
        {"TDT", "T D T"},        {"=T=D", "=T= D"},
        {"TTTTT=D", "TTTTT =D"}, {std::string(DTHistory::kMostBeads + 1, 'D'), fullRoad + "D"},
    };
    for (const auto& [rounds, columns] : cases) {
        DTHistory history;
        // The result is ignored because the last case plays one round more than the strip holds,
        // which `add` reports as false.
        for (const char letter : rounds) (void)history.add({static_cast<DTSide>(kLetters.find(letter))});
        EXPECT_EQ(roadOf(history), columns);
        EXPECT_EQ(lettersOf(history.beads()), rounds.substr(0, DTHistory::kMostBeads));
    }
}

TEST(DTHistory, AListReplacesEverythingWithItsLastFifteenRounds) {
    DTHistory history;
    play(history, "DT");
    // Of twenty rounds the first five, all tigers, fall away, and the tiger count covers only what
    // is left.
    history.restart(scores("TTTTTDDDDDTTTTT====="));
    EXPECT_EQ(roadOf(history), "DDDDD TTTTT =====");
    EXPECT_EQ(history.count(kTiger), 5);

    history.restart(scores("DT"));
    play(history, "=");
    EXPECT_EQ(roadOf(history), "D T=");
    EXPECT_EQ(lettersOf(history.beads()), "DT=");

    // An empty list clears the beads but leaves the road as it was.
    history.restart({});
    EXPECT_EQ(roadOf(history), "D T=");
    EXPECT_EQ(lettersOf(history.beads()), "");
}

// As after a reconnection: the list that the strip did not ask for keeps as many beads as it has.
TEST(DTHistory, AListThatTheStripDidNotAskForKeepsItsLength) {
    DTHistory history;
    // The first list is cut to its last fifteen rounds, all D here; 24 more make 39 beads.
    history.restart(listed(std::string(25, 'T') + std::string(15, 'D')));
    for (int round = 0; round < 24; ++round) ASSERT_TRUE(history.add({kTie, true, true}));
    ASSERT_EQ(history.beads().size(), 39u);

    const std::string last39 = std::string(9, 'T') + std::string(30, 'D');
    // 45 rounds arrive for 39 beads, so the six ties at the front are dropped.
    history.restart(listed("======" + last39));
    EXPECT_EQ(lettersOf(history.beads()), last39);
    EXPECT_EQ(roadOf(history), "TTTTT TTTT DDDDD DDDDD DDDDD DDDDD DDDDD DDDDD");
    // The rounds added above had both flags set, so none of them may survive in the record.
    EXPECT_THAT(history.record(), Each(FieldsAre(_, false, false)));
    EXPECT_EQ(history.record().size(), 39u);
    EXPECT_EQ(history.count(kTiger), 9);

    // Fewer rounds than beads: all of them, and the strip is that long from then on.
    history.restart(listed("=====TTTTTDDDDDTTTTT"));
    EXPECT_EQ(lettersOf(history.beads()), "=====TTTTTDDDDDTTTTT");
    EXPECT_EQ(roadOf(history), "===== TTTTT DDDDD TTTTT");
    EXPECT_EQ(history.record().size(), 20u);
    // The strip grows to 21 beads, and the next list of thirty is cut to that length.
    play(history, "D");
    history.restart(listed(std::string(30, 'T')));
    EXPECT_EQ(lettersOf(history.beads()), std::string(21, 'T'));
    EXPECT_EQ(roadOf(history), "TTTTT TTTTT TTTTT TTTTT T");
    EXPECT_EQ(history.count(kTiger), 21);
}

TEST(DTHistory, TheSixtyFirstBeadWaitsForAListThatRestartsOnlyTheStrip) {
    DTHistory history;
    play(history, std::string(60, 'D'));
    // The round is refused by the strip but not lost: it is in the record and on the road, as the
    // checks below show.
    EXPECT_FALSE(history.add({kTiger, true, true}));
    EXPECT_FALSE(history.add({kTie})) << "the list did not come, so it is asked for again";
    EXPECT_EQ(history.beads().size(), 60u);

    history.restart(scores(std::string(20, 'D') + "T="));
    // The last fifteen of the 22 rounds. The record keeps its 62, so this list replaced the beads
    // alone.
    EXPECT_EQ(lettersOf(history.beads()), std::string(13, 'D') + "T=");
    ASSERT_EQ(history.record().size(), 62u);
    EXPECT_THAT(history.record()[60], FieldsAre(kTiger, true, true));
    // Sixty D fill twelve columns, and the T and the tie share the thirteenth.
    EXPECT_EQ(history.roadColumns().size(), 13u);
    // The strip has room again, so `add` succeeds.
    play(history, "D");
}

TEST(DTTexts, Coins) {
    struct Case {
        int64_t coins;
        std::string balance, needed;
    };
    // Both texts abbreviate from 10,000 on with one decimal, but the needed amount drops it from
    // 10,000,000 up to the 亿 range. Values round up, as 9,999,999 shows, and negative ones stay in
    // full.
    for (const Case& row : {Case{-20'000, "-20000", "-20000"},
                            {9'999, "9999", "9999"},
                            {10'000, "1.0万", "1.0万"},
                            {9'999'999, "1000.0万", "1000.0万"},
                            {10'000'000, "1000.0万", "1000万"},
                            {99'999'999, "10000.0万", "10000万"},
                            {100'000'000, "1.0亿", "1.0亿"}}) {
        EXPECT_EQ(abbreviatedAmount(row.coins), row.balance);
        EXPECT_EQ(DTBankersView::coinsNeededText(row.coins), "需要金币" + row.needed);
    }
}

TEST(DTSettlement, TheCountEndsExactlyOnTheWin) {
    // Up to 20 the count jumps at once. Beyond that a step is a twentieth, truncated: -35 moves by
    // 1 for 35 frames, and 1,000,010 takes twenty steps of 50,000 and one of 10. The two extremes
    // check that the last step does not overflow.
    const std::pair<int64_t, int> cases[] = {
        {15, 1}, {-20, 1}, {-35, 35}, {1'000'000, 20}, {1'000'010, 21}, {INT64_MIN, 21}, {INT64_MAX, 21}};
    for (const auto& [win, expectedFrames] : cases) {
        int frames = 0;
        // The limit of 100 frames ends the loop if the count ever steps past the win.
        for (int64_t shown = 0; shown != win && frames < 100; ++frames)
            shown = DTGameOverView::updateStep(shown, win);
        EXPECT_EQ(frames, expectedFrames) << win;
    }
}

}  // namespace
}  // namespace niu
