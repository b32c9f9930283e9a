#include "game/events/jigsaw/JigsawWinTicketsPanel.h"

#include <algorithm>

#include "game/base/CountMath.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/events/jigsaw/JigsawRules.h"

namespace game {

namespace {

using Rules = JigsawRules;

constexpr int kTen = Rules::kTicketsPerExchange;
constexpr const char* kTexts = "expensive_flower_sale.csv";

int diceFor(int tickets, int dice) {
    return flooredSum(dice, static_cast<int64_t>(tickets / kTen) * JigsawRules::kDicePerExchange);
}

}  // namespace

JigsawWinTicketsPanel::View JigsawWinTicketsPanel::viewAt(int before, int after, int dice, float elapsed) {
    return runAt(kTen, &diceFor, before, after, dice, elapsed);
}

engine::Node* JigsawWinTicketsPanel::createForLastWin() {
    const Rules::Credit credit = Rules::lastCredit();
    if (!credit.made || Rules::remainingSeconds() < 1) return nullptr;
    // Shown once: a second column for the same win shows no strip.
    Rules::forgetCredit();
    // What the record holds now, less the stars this win added (a record read as damaged shows
    // from 0).
    const int after = Rules::ticketCount();
    return create(std::max(after - credit.added, 0), after, Rules::diceCount());
}

JigsawWinTicketsPanel* JigsawWinTicketsPanel::create(int before, int after, int dice) {
    return engine::createRefWith(&JigsawWinTicketsPanel::initWith, before, after, dice);
}

bool JigsawWinTicketsPanel::initWith(int before, int after, int dice) {
    if (!Layer::init()) return false;
    if (!runBar(kLayoutEntry, kTen, &diceFor, before, after, dice)) return showsLoadFailure();
    if (engine::Text* title = titleLabel()) setLocalizedText(title, FeatureStrings::localizedText(kTexts, kTitleRow));
    return true;
}

}  // namespace game
