// Bytes as the lobby rewards' stored values: the mail list, the chests waiting to be collected,
// the free-coin views and the offer a free-coins video was asked for, the piggy bank's cycle, the
// daily streak and the kind of video asked for.
// Lines of the input go to the keys in turn, so that every key can hold its own text. Whatever
// a key holds, each reader gives a state its rules allow, and the mails read and written back
// read back the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/SettingsStore.h"
#include "fuzz/StoredKeysInput.h"
#include "game/base/StoredValues.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/level/LevelDataStore.h"
#include "game/mailbox/MailList.h"
#include "game/rewards/ChestContents.h"
#include "game/rewards/DailyStreak.h"
#include "game/rewards/FreeCoinsViews.h"
#include "game/rewards/PiggyBankRules.h"

using namespace game;

namespace {

using fuzzinput::kNow;
constexpr int kLevel = 30;            // every reward here is open from this level on

const char* const kKeys[] = {
    MailList::kStoredKey,
    ChestContents::kPendingKey,
    FreeCoinsViews::kViewsKey,
    FreeCoinsViews::kStartKey,
    PiggyBankRules::kCoinsKey,
    PiggyBankRules::kEndTimeKey,
    PiggyBankRules::kShowKey,
    PiggyBankRules::kBoughtKey,
    PiggyBankRules::kDepositKey,
    DailyStreak::kDayKey,
    DailyStreak::kIndexKey,
    DailyStreak::kStampKey,
    VideoRewardWatcher::kRequestKey,
    FreeCoinsViews::kAskedKey,
};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkMails(const std::string& text) {
    const std::vector<Mail> mails = MailList::parse(text, kNow);
    check(mails.size() <= MailList::kMaxMails);
    for (const Mail& mail : mails) check(mail.value >= 0);
    check(MailList::parse(MailList::format(mails), kNow) == mails);
    MailList::forget();
    check(MailList::unreadCount() >= 0);
    check(MailList::claim(0) >= 0);
    MailList::removeMail(-1);
    MailList::forget();
}

void checkChests(const std::string& text) {
    const std::vector<ChestDraw> chests = ChestContents::parse(text);
    check(chests.size() <= ChestContents::kMaxPending);
    for (const ChestDraw& chest : chests) check(chest.firstCoins >= 0 && chest.lastCoins >= 0);
    check(ChestContents::pending() == chests);  // the store holds the same text
    (void)ChestContents::add(ChestDraw{});
    check(ChestContents::pending().size() <= ChestContents::kMaxPending);
}

void checkViews() {
    const FreeCoinsViews::State state = FreeCoinsViews::stored();
    check(state.views >= 0 && state.views <= FreeCoinsViews::kMaxViews && state.start >= 0);
    const FreeCoinsViews::State now = FreeCoinsViews::regenerate();
    check(now.views >= 0 && now.views <= FreeCoinsViews::kMaxViews);
    check(FreeCoinsViews::secondsToNextView(now, kNow) >= 0);
    if (const std::optional<FreeCoinsViews::Offer> asked = FreeCoinsViews::askedOffer()) {
        check(FreeCoinsViews::isRollable(*asked));
        check(FreeCoinsViews::parseOffer(FreeCoinsViews::format(*asked)) == asked);
    }
    (void)FreeCoinsViews::payVideo();
    check(!FreeCoinsViews::isVideoAsked());
    check(FreeCoinsViews::stored().views <= FreeCoinsViews::kMaxViews);
}

void checkPiggyBank() {
    check(PiggyBankRules::count() >= 0 && PiggyBankRules::count() <= PiggyBankRules::kFullCoins);
    const int left = PiggyBankRules::remainingSeconds();
    check(left == -1 || (left >= 1 && left <= PiggyBankRules::kCycleSeconds));
    (void)PiggyBankRules::shouldShow();
    check(PiggyBankRules::lastDeposit() >= 0);
    PiggyBankRules::addCount(1);
    check(PiggyBankRules::count() >= 0 && PiggyBankRules::count() <= PiggyBankRules::kFullCoins);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = fuzzinput::storeLines(data, size, kKeys, kLevel);

    checkMails(lines[0]);
    checkChests(lines[1 % lines.size()]);
    checkViews();
    checkPiggyBank();
    const int day = DailyStreak::dayIndex();
    check(day >= 0 && day < DailyStreak::kDays);
    (void)DailyStreak::isDue();
    const int kind = static_cast<int>(VideoRewardWatcher::storedType(VideoRequestType::freeCoins));
    check(kind >= 0);
    return 0;
}
