// The coin award shown where the traveller stops: the amount rises over the point, then the
// coins fly to the wallet. The coins were paid with the throw; this only shows them.
#include "engine/actions/Actions.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/economy/CoinCounter.h"
#include "game/events/board_journey/BoardJourneyMapNodes.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/ui/PanelSupport.h"

namespace game::journey {

namespace {

using namespace journeymap;

constexpr float kAwardRise = 60.0f;
constexpr int kAwardFontSize = 34;
const engine::Vec2 kWalletOffset(15, -45);

}  // namespace

void showCoinAward(engine::Node& at, int amount) {
    engine::Node* parent = at.getParent();
    // A node without a parent gives the award nowhere to go, and an amount of zero or less shows
    // nothing; both leave before the sound plays.
    if (!parent || amount <= 0) return;
    playSoundEffect(kCoinAwardSound);
    const std::string layout = layoutName(kCoinAwardEntry);
    engine::Node* award = engine::LayoutReader::createNode(layout);
    engine::Text* label = award ? textChild(award) : nullptr;
    // Without the layout a plain text label becomes the award itself, so the amount is still
    // shown.
    if (!award) {
        label = engine::Text::create("", "", kAwardFontSize);
        award = label;
    }
    if (!award) return;
    if (label) label->setString(FeatureStrings::formatThousands(amount));
    award->setPosition(at.getPosition());
    award->setScale(kCoinAwardScale);
    parent->addChild(award, kEffectZ);
    // When no layout timeline runs, a move action lifts the award by 60 units over the same time
    // the coins wait below.
    if (!runLayoutTimeline(award, layout, 0, 75, false))
        award->runAction(engine::MoveBy::create(kCoinAwardSeconds, engine::Vec2(0, kAwardRise)));
    // Taken now and captured by value, so the delayed callback does not depend on the node still
    // existing or standing there.
    const engine::Vec2 from = at.convertToWorldSpace(engine::Vec2());
    // The award is removed last because the callback finds the scene through it; once removed it
    // would have none and no coins would fly.
    award->runAction(
        engine::Sequence::create(engine::DelayTime::create(kCoinAwardSeconds), engine::CallFunc::create([award, from] {
                                     if (engine::Scene* scene = award->getScene())
                                         CoinCounter::flyCoins(scene, from, CoinCounter::endPos + kWalletOffset);
                                 }),
                                 engine::RemoveSelf::create()));
}

}  // namespace game::journey
