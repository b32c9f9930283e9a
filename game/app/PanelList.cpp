/*
 * Fills the panel directory with a creation function for each panel id, so that code knowing only
 * the directory can open panels from play, mailbox and rewards. Both chest ids share one class and
 * differ only in the kind set on it.
 */
#include "game/app/PanelList.h"

#include "game/mailbox/LayerMailbox.h"
#include "game/play/LayerExtraShotsVideoOffer.h"
#include "game/play/LayerLevelStart.h"
#include "game/play/LayerQuestReward.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/rewards/LayerChestOpen.h"
#include "game/ui/PanelAdding.h"
#include "game/ui/PanelDirectory.h"

namespace game {

namespace {

// Non-zero shows the purple (star) chest.
template <int purple>
engine::Node* createChestOpen() {
    // The kind is a template argument because the directory gets a plain function taking no
    // arguments: createChestOpen<1> already carries its 1. A failed create is passed on as null.
    LayerChestOpen* panel = LayerChestOpen::create();
    if (panel) panel->setChestKind(purple);
    return panel;
}

bool canOfferExtraShots() {
    // Either allowance is enough; the daily one is asked only when the level's own says no.
    return LayerExtraShotsVideoOffer::canOfferThisLevel() || LayerExtraShotsVideoOffer::canOfferToday();
}

}  // namespace

void registerPanels() {
    PanelDirectory::add(PanelId::levelChestOpen, &createChestOpen<0>);
    PanelDirectory::add(PanelId::starChestOpen, &createChestOpen<1>);
    PanelDirectory::add(PanelId::mailbox, &createNode<LayerMailbox>);
    PanelDirectory::add(PanelId::quitLevelConfirm, &createNode<LayerQuitLevelConfirm>);
    PanelDirectory::add(PanelId::extraShotsOffer, &createNode<LayerExtraShotsVideoOffer>, &canOfferExtraShots);
    // Made as the map opens it: closing it only closes it (fromLevel stays false).
    PanelDirectory::add(PanelId::levelStart, &createNode<LayerLevelStart>);
    PanelDirectory::add(PanelId::questReward, &createNode<LayerQuestReward>);
}

}  // namespace game
