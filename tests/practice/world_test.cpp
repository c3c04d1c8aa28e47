/*
 * Tests the parts beneath the server directly, without sockets: the ledger and its files, password
 * hashes, the clock and the crowd of computer players. The ledger tests share a fixture with one
 * account of 5,000,000,000 coins, and what each of them tries is measured against that balance.
 */
#include "practice/ledger/password.h"
#include "tests/practice/fixture.h"

namespace practice::testing {
namespace {

class PracticeLedger : public ::testing::Test {
protected:
    PracticeLedger() {
        EXPECT_EQ(ledger.open(directory / "ledger"), std::nullopt);
        // The quote in the name would break a query that pasted names into its text, and the
        // balance does not fit into 32 bits.
        account.username = "o'x";
        account.coins = 5'000'000'000;
        // The stored account replaces the local one, because the tests need the uid that it was
        // given.
        account = ledger.create(account).value();
    }

    test::TempDirectory directory;
    Clock clock{0};
    // Declared after the directory and the clock, so it is destroyed before the things it uses.
    Ledger ledger{clock};
    Account account;
};

TEST_F(PracticeLedger, AChangeHappensWholeOrNotAtAll) {
    EXPECT_EQ(ledger.addCoins(account.uid, -5'000'000'001), std::nullopt);
    EXPECT_FALSE(ledger.update(account.uid, [](Account& changed) {
        changed.coins += 7;
        // The coins alone would be a valid change, but the safe would fall below zero, so neither
        // is stored.
        changed.safeCoins -= 7;
    }));
    {
        // Leaving the block without a commit undoes the withdrawal, although addCoins() has
        // already reported a balance of 0.
        Transaction abandoned(ledger.database());
        EXPECT_EQ(ledger.addCoins(account.uid, -5'000'000'000), 0);
    }
    EXPECT_EQ(ledger.coins(account.uid), 5'000'000'000);
    // The true sum exceeds 64 bits, so the balance stops at the highest value instead of wrapping
    // to a negative one.
    EXPECT_EQ(ledger.addCoins(account.uid, INT64_MAX), INT64_MAX);
    EXPECT_EQ(ledger.addCoins(account.uid + 1, 1), std::nullopt);
}

TEST_F(PracticeLedger, NamesAreUniqueAndTheEmptyOneFindsNobody) {
    EXPECT_FALSE(ledger.create(account));
    // The next uid follows directly, so the refused account used up no number.
    EXPECT_EQ(ledger.create({}).value().uid, account.uid + 1);
    EXPECT_EQ(ledger.findByUsername("o'x").value().uid, account.uid);
    EXPECT_FALSE(ledger.findByUsername("' OR 1 --"));
    // Both accounts have no phone number, and an empty search must not match them.
    EXPECT_FALSE(ledger.findByPhone(""));
}

TEST_F(PracticeLedger, ItsFilesArePrivateAndSurviveAKill) {
    namespace fs = std::filesystem;
    // Must stay open while the files are copied, since its end would settle the change.
    Transaction unfinished(ledger.database());
    ledger.addCoins(account.uid, 1);
    // A kill leaves the files as they are at this moment.
    const test::TempDirectory left;
    for (const auto& file : fs::directory_iterator(directory.path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        fs::copy(file, left.path());
    }
    Ledger reopened(clock);
    ASSERT_EQ(reopened.open(left / "ledger"), std::nullopt);
    EXPECT_EQ(reopened.coins(account.uid), 5'000'000'000);
}

TEST(PracticePassword, IsSaltedAndChecked) {
    const std::string stored = hashPassword("secret");
    EXPECT_NE(stored, hashPassword("secret"));
    EXPECT_TRUE(checkPassword("secret", stored));
    EXPECT_FALSE(checkPassword("secreT", stored));
    // An empty stored hash means that no password fits, not even the empty one.
    EXPECT_FALSE(checkPassword("", ""));
}

TEST(PracticeClock, CallsRunAtTheirOwnTimeUnlessTheirHandleIsGone) {
    Clock clock(0);
    std::vector<double> times;
    const auto note = [&] { times.push_back(clock.elapsed()); };
    Timer chain = clock.after(2, [&] {
        // Replaces the handle of the very call that is running. The new call counts from time 2
        // and is due at 5.
        chain = clock.after(3, note);
        note();
    });
    // The handle is thrown away at once, so the call due at 1 never runs.
    static_cast<void>(clock.after(1, note));
    // One long step still runs each call at its own time, which is why 2 and 5 are noted and not
    // 10.
    clock.advance(10);
    EXPECT_THAT(times, ::testing::ElementsAre(2, 5));
    EXPECT_FALSE(chain.pending());
}

TEST(PracticeCrowd, NobodyIsHandedOutTwice) {
    Random random(1);
    const Web web;
    Crowd crowd(random, web);
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) {
        const Player player = crowd.take(1000, 2000);
        EXPECT_TRUE(player.isComputer() && player.coins >= 1000 && player.coins <= 2000);
        // Inserting a name that is already in the set gives false.
        EXPECT_TRUE(names.insert(player.nickname).second) << player.nickname;
    }
}

}  // namespace
}  // namespace practice::testing
