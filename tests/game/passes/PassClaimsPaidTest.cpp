// What the passes' claimed marks paid, as the crash-consistency run's store check reads it:
// it must equal what the claims really granted, kind by kind, and read damaged stored values
// as the rules do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/GameItem.h"
#include "game/economy/ItemInventory.h"
#include "game/passes/FarmPassRules.h"
#include "game/passes/MonthlyPassRules.h"
#include "game/passes/PassClaimsPaid.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::FarmPassRules;
using game::GameItem;
using game::ItemInventory;
using game::MonthlyPassRules;
using game::PassPay;
using Track = MonthlyPassRules::Track;

class PassClaimsPaidTest : public popuptest::PopupTest {
protected:
    // The counts held of every kind a pass pays.
    static PassPay held() {
        PassPay counts{};
        for (int k = 0; k < game::kGameItemCount; ++k)
            if (game::passesPayItem(k)) counts[static_cast<size_t>(k)] = ItemInventory::itemCount(game::gameItem(k));
        return counts;
    }
    static PassPay minus(const PassPay& a, const PassPay& b) {
        PassPay d{};
        for (size_t k = 0; k < d.size(); ++k) d[k] = a[k] - b[k];
        return d;
    }
};

TEST_F(PassClaimsPaidTest, TheKindsThePassesPay) {
    for (int k : {0, 1, 2, 3, 4, 5, 6, 14, 15, 33, 34, 35, 36}) EXPECT_TRUE(game::passesPayItem(k)) << k;
    // Item 37 is paid as one of each of 33..36; the rest no claim pays.
    for (int k : {-1, 7, 13, 16, 37, 43, 44}) EXPECT_FALSE(game::passesPayItem(k)) << k;
}

// Every claim of both passes, one after another: each grows the marks' pay by exactly what it
// granted, kind by kind.
TEST_F(PassClaimsPaidTest, EachClaimGrowsThePayByWhatItGranted) {
    setLevel(300);
    MonthlyPassRules::monthIndex();
    setStored(MonthlyPassRules::kFinishedKey, MonthlyPassRules::kAllReached);
    MonthlyPassRules::setVip();
    setStored(FarmPassRules::kSeasonKey, 0);
    setStored(FarmPassRules::kVipCollectKey, 0);
    setStored(FarmPassRules::vipKey(0), 1);
    EXPECT_EQ(game::passClaimsPaid(), PassPay{}) << "nothing claimed yet";
    const auto expectClaimPaid = [&](const char* what, const auto& claim) {
        SCOPED_TRACE(what);
        const PassPay payBefore = game::passClaimsPaid();
        const PassPay heldBefore = held();
        ASSERT_TRUE(claim());
        EXPECT_EQ(minus(game::passClaimsPaid(), payBefore), minus(held(), heldBefore));
        EXPECT_NE(held(), heldBefore) << "the claim granted something";
    };
    for (Track track : {Track::free, Track::vip})
        for (int slot = 0; slot < MonthlyPassRules::kSlots; ++slot)
            expectClaimPaid((std::string(track == Track::vip ? "VIP slot " : "free slot ") + std::to_string(slot)).c_str(),
                            [&] { return MonthlyPassRules::claim(track, slot); });
    expectClaimPaid("the farm pass's twenty stages", [] { return FarmPassRules::claimAll().paid(); });
}

TEST_F(PassClaimsPaidTest, DamagedMarksAndIndexesReadAsTheRulesReadThem) {
    struct Case {
        const char* what;
        std::string freeMarks, vipMarks;
        int collect, vipCollect;
        std::vector<std::pair<int, int64_t>> pay;  // item number, pay
    };
    const Case cases[] = {
        {"nothing stored", "", "", 0, -1, {{14, 0}, {3, 0}}},
        {"free slots 0 and 4: their coins", "1*0*0*0*1", "", 0, -1, {{14, 2500}, {5, 0}}},
        {"VIP slot 0: five of each bonus", "", "1", 0, -1, {{33, 5}, {34, 5}, {35, 5}, {36, 5}, {37, 0}}},
        {"farm stages below 6 free, below 2 VIP", "", "", 6, 2, {{3, 2}, {4, 1}, {5, 1}, {6, 1}}},
        {"a claim index past the stages counts the twenty", "", "", 99, -1, {{3, 3}, {4, 2}, {6, 3}, {0, 1}, {1, 1}}},
        {"negative indexes claim nothing", "", "", -7, -9, {{3, 0}, {4, 0}}},
        {"a malformed list marks what its pieces lead with", "9*x*1*junk", "", 0, -1, {{14, 1000}, {6, 1}, {5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().setString(MonthlyPassRules::kCollectedKey, c.freeMarks);
        store().setString(MonthlyPassRules::kCollectedVipKey, c.vipMarks);
        setStored(FarmPassRules::kCollectKey, c.collect);
        setStored(FarmPassRules::kVipCollectKey, c.vipCollect);
        const PassPay pay = game::passClaimsPaid();
        for (const auto& [item, count] : c.pay) EXPECT_EQ(pay[static_cast<size_t>(item)], count) << "item " << item;
    }
}

}  // namespace
