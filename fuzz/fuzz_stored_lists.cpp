// Bytes as the stored "*"-joined lists: the splitter, the features' configurations, the
// event scheduler's run counts and the held quest rewards, each read by the game's own code from a store holding the
// bytes under its key. Lines of the input go to the keys in turn, so that every key can hold
// its own text. A list the game read and wrote back must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Clock.h"
#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/base/StoredValues.h"
#include "game/base/TimedEventEnd.h"
#include "game/economy/QuestRewards.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/lobby/EventScheduler.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"

using namespace game;

namespace {

// A folder below a file cannot exist: the store runs in memory, as fast as the fuzzer needs.
constexpr const char* kNoFolder = "/dev/null/store";
constexpr int64_t kNow = 1710073800;  // a fixed clock keeps runs repeatable

const char* const kListKeys[] = {BoardJourneyRules::kConfigKey, LayerFlowerSale::kConfigKey,
                                 LayerMagicalSale::kConfigKey, EventScheduler::kRunCountsKey, QuestRewards::kUnpaidKey};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkSplitter(const std::string& text) {
    // Without skipping, the pieces joined again give the text back.
    std::string joined;
    const std::vector<std::string> pieces = splitString(text, kListSeparator, false);
    for (size_t i = 0; i < pieces.size(); ++i) joined += (i ? kListSeparator : "") + pieces[i];
    check(joined == text);
    for (const std::string& piece : splitString(text, "*#\n", true)) check(!piece.empty());
    (void)leadingInt(text);
}

void checkConfig(std::vector<int>& configs, size_t slots, void (*load)(), void (*save)()) {
    load();
    check(configs.size() >= slots);
    const std::vector<int> read = configs;
    save();
    load();
    check(configs == read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkSplitter(text);

    engine::Clock::instance().setFixed(kNow);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.open(kNoFolder);  // empty again
    TimedEventEnd::forgetAll();
    const std::vector<std::string> lines = splitString(text, "\n", false);
    for (size_t i = 0; i < sizeof kListKeys / sizeof kListKeys[0]; ++i) {
        store.setString(kListKeys[i], lines[i % lines.size()]);
    }

    {
        // The journey reads its record afresh every time: what it wrote back reads the same.
        const std::vector<int> read = BoardJourneyRules::config();
        check(read.size() >= static_cast<size_t>(BoardJourneyRules::kConfigSize));
        BoardJourneyRules::saveConfig(read);
        check(BoardJourneyRules::config() == read);
    }
    checkConfig(LayerFlowerSale::configs, LayerFlowerSale::kConfigSlots,
                &LayerFlowerSale::loadConfig, &LayerFlowerSale::saveConfig);
    checkConfig(LayerMagicalSale::configs, LayerMagicalSale::kConfigSlots,
                &LayerMagicalSale::loadConfig, &LayerMagicalSale::saveConfig);
    (void)BoardJourneyRules::superDiceTimeLeft();
    BoardJourneyRules::addDice(1);
    check(BoardJourneyRules::diceCount() >= 0);
    for (int bundle = -1; bundle <= LayerFlowerSale::kBundles; ++bundle) {
        for (int slot = -1; slot <= 4; ++slot) check(LayerFlowerSale::slotItem(bundle, slot).amount >= 0);
        LayerFlowerSale::addBundlePurchase(bundle);
        // The flower sale: a stored choice names an option of its slot or none, counts stay 0..2.
        for (int slot = -1; slot <= 3; ++slot) {
            const int choice = LayerFlowerSale::selectedChoice(bundle, slot);
            check(choice == -1 || (choice >= 0 && choice < LayerFlowerSale::optionCount(bundle)));
        }
        const int missing = LayerFlowerSale::firstUnchosenSlot(bundle);
        check(missing >= -1 && missing < LayerFlowerSale::kMaxChoiceSlots);
        const int bought = LayerFlowerSale::purchaseCount(bundle);
        check(bought >= 0 && bought <= LayerFlowerSale::kMaxPurchases);
    }
    (void)LayerFlowerSale::shouldShow();
    LayerFlowerSale::markShown();

    // Held quest rewards: at most one pair per item, every pair a game item with an amount, and
    // one more reward (of an item held or not) never lost nor a pair past the cap.
    const std::vector<Item> held = QuestRewards::unpaid();
    check(held.size() <= QuestRewards::kMaxHeld);
    for (const Item& reward : held) check(isGameItem(static_cast<int>(reward.item)) && reward.amount >= 1);
    QuestRewards::add({GameItem::coins, 5});
    check(QuestRewards::unpaid().size() <= QuestRewards::kMaxHeld);

    for (int type = 0; type < EventScheduler::kTypeCount; ++type) {
        const auto t = static_cast<EActivitiesType>(type);
        check(EventScheduler::runCount(t) >= 0);
    }
    EventScheduler::init();
    check(EventScheduler::minRunCount >= 0 && EventScheduler::minRunCount <= EventScheduler::maxRunCount);
    check(EventScheduler::activeEvents.size() <= static_cast<size_t>(EventScheduler::kTypeCount));
    // Written back, the counts are one number per type.
    EventScheduler::addRunCount(EActivitiesType::tournament);
    const std::vector<std::string> counts =
        splitString(store.getString(EventScheduler::kRunCountsKey), kListSeparator, false);
    check(counts.size() == static_cast<size_t>(EventScheduler::kTypeCount));
    for (int type = 0; type < EventScheduler::kTypeCount; ++type) {
        check(EventScheduler::runCount(static_cast<EActivitiesType>(type)) >= 0);
    }
    return 0;
}
