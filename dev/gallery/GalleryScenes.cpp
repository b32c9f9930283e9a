/*
 * Keeps a table from scene names to the functions that build them. Registering only stores a
 * function; no scene is built until one is asked for by name, and only that one is. Registration,
 * creation and listing share a single map, so a name can be created or listed only after it has
 * been registered. Before a factory runs, today's login reward is stored as claimed, which changes
 * the saved state and not just the scene.
 */
#include "dev/gallery/GalleryScenes.h"

#include <map>

#include "dev/gallery/BoardJourneyShopGallery.h"
#include "dev/gallery/BubbleGallery.h"
#include "dev/gallery/DreamBoardGallery.h"
#include "dev/gallery/DreamGiftGallery.h"
#include "dev/gallery/DreamMapGallery.h"
#include "dev/gallery/DreamSidePanelsGallery.h"
#include "dev/gallery/FarmPassGallery.h"
#include "dev/gallery/HudGallery.h"
#include "dev/gallery/JigsawGallery.h"
#include "dev/gallery/JourneyMapGallery.h"
#include "dev/gallery/JourneyPanelsGallery.h"
#include "dev/gallery/LobbyGallery.h"
#include "dev/gallery/MailboxGallery.h"
#include "dev/gallery/PhysicsGallery.h"
#include "dev/gallery/PiggyBankGallery.h"
#include "dev/gallery/PopupGallery.h"
#include "dev/gallery/RewardListGallery.h"
#include "dev/gallery/SkeletonGallery.h"
#include "dev/gallery/SmallPopupGallery.h"
#include "dev/gallery/ThreeDGallery.h"
#include "dev/gallery/TutorialGuideGallery.h"
#include "dev/gallery/VillaGallery.h"
#include "dev/gallery/VillaPetGallery.h"
#include "engine/core/Scene.h"
#include "game/rewards/DailyStreak.h"

namespace game {

namespace {
// The map is built on the first call, so registering works at any time, even from another file's
// static initializer. It is returned by reference, so each caller works on the same table.
std::map<std::string, GallerySceneFactory>& registry() {
    static std::map<std::string, GallerySceneFactory> scenes;
    return scenes;
}

// A scene shows its own panel only: on a day whose login reward is still open, a lobby under
// the panel would bring the reward in over it. Today is stored as claimed, as a player who
// took it earlier has it; the streak's day index stays as it was.
void storeTodaysLoginRewardClaimed() {
    // The check keeps repeated gallery scenes on one day from marking the claim again.
    if (!DailyStreak::isClaimedToday()) DailyStreak::markClaimedToday();
}
}  // namespace

// An empty name or an empty factory is dropped without a word, which lets createGalleryScene call
// whatever it finds without testing it. A name registered twice keeps the later factory.
void registerGalleryScene(const std::string& name, GallerySceneFactory factory) {
    if (!name.empty() && factory) registry()[name] = std::move(factory);
}

// Each subsystem adds its scenes here, one line each.
void registerGalleryScenes() {
    // Factories take no arguments. A function that fits is passed by name; one that needs a value,
    // such as which panel to show, is wrapped in a lambda that fixes it.
    registerGalleryScene("bubbles", [] { return createBubbleGalleryScene(); });
    registerGalleryScene("camera", createCameraGalleryScene);
    registerGalleryScene("chest_reward", createChestRewardGalleryScene);
    registerGalleryScene("coin_pack", createCoinPackGalleryScene);
    registerGalleryScene("credits", createCreditsGalleryScene);
    registerGalleryScene("coin_store", createCoinStoreGalleryScene);
    registerGalleryScene("dice3d", createDice3dGalleryScene);
    registerGalleryScene("extra_shots_offer", createExtraShotsOfferGalleryScene);
    registerGalleryScene("guide", createTutorialGuideGalleryScene);
    registerGalleryScene("hud", createHudGalleryScene);
    registerGalleryScene("guide_tip", createGuideTipGalleryScene);
    registerGalleryScene("level_failed", createLevelFailedGalleryScene);
    registerGalleryScene("lobby", createLobbyGalleryScene);
    // The dream board's layer over the lobby.
    registerGalleryScene("dream_board", [] { return createDreamBoardGalleryScene(); });
    // The dream board's random-gift popup over the board.
    registerGalleryScene("dream_gift", [] { return createDreamGiftGalleryScene(); });
    // The dream board's map and the reward popups a throw can leave owed.
    registerGalleryScene("dream_map", [] { return createDreamMapGalleryScene(DreamMapGalleryShow::map); });
    // Same function as the map scene; only the enum value selects a popup in place of the map.
    registerGalleryScene("dream_milestone", [] { return createDreamMapGalleryScene(DreamMapGalleryShow::milestone); });
    registerGalleryScene("dream_complete", [] { return createDreamMapGalleryScene(DreamMapGalleryShow::boardComplete); });
    // The board journey's map over the lobby.
    registerGalleryScene("journey_map", createJourneyMapGalleryScene);
    // The board journey's panels over its map, each in the state that shows it.
    registerGalleryScene("journey_building",
                         [] { return createJourneyPanelsGalleryScene(JourneyGalleryPanel::building); });
    // Differs from the plain building scene only in the panel value, so both names run the same
    // function.
    registerGalleryScene("journey_building_done",
                         [] { return createJourneyPanelsGalleryScene(JourneyGalleryPanel::buildingAlmostDone); });
    registerGalleryScene("journey_chest", [] { return createJourneyPanelsGalleryScene(JourneyGalleryPanel::chest); });
    registerGalleryScene("journey_restart",
                         [] { return createJourneyPanelsGalleryScene(JourneyGalleryPanel::restart); });
    registerGalleryScene("journey_task_expired",
                         [] { return createJourneyPanelsGalleryScene(JourneyGalleryPanel::taskExpired); });
    registerGalleryScene("journey_help", [] { return createJourneyPanelsGalleryScene(JourneyGalleryPanel::help); });
    registerGalleryScene("journey_build_help",
                         [] { return createJourneyPanelsGalleryScene(JourneyGalleryPanel::buildHelp); });
    // The jigsaw event's popups over the lobby.
    registerGalleryScene("jigsaw_shop", [] { return createJigsawGalleryScene(JigsawGalleryPopup::shop); });
    registerGalleryScene("jigsaw_help", [] { return createJigsawGalleryScene(JigsawGalleryPopup::help); });
    registerGalleryScene("jigsaw_reward", [] { return createJigsawGalleryScene(JigsawGalleryPopup::reward); });
    registerGalleryScene("jigsaw_convert", [] { return createJigsawGalleryScene(JigsawGalleryPopup::convert); });
    registerGalleryScene("jigsaw_complete", [] { return createJigsawGalleryScene(JigsawGalleryPopup::complete); });
    // The dream board's side panels over the lobby.
    registerGalleryScene("dream_shop", [] { return createDreamSidePanelGalleryScene(DreamSidePanel::shop); });
    registerGalleryScene("dream_help", [] { return createDreamSidePanelGalleryScene(DreamSidePanel::help); });
    registerGalleryScene("dream_pack_bought",
                         [] { return createDreamSidePanelGalleryScene(DreamSidePanel::packBought); });
    // The board journey's shops, a bought pack's popup and the purchase-complete notice.
    registerGalleryScene("journey_shop_coins",
                         [] { return createBoardJourneyShopGalleryScene(BoardJourneyShopPanel::extraCoinsShop); });
    registerGalleryScene("journey_shop_dice",
                         [] { return createBoardJourneyShopGalleryScene(BoardJourneyShopPanel::superDiceShop); });
    registerGalleryScene("journey_coins_bought",
                         [] { return createBoardJourneyShopGalleryScene(BoardJourneyShopPanel::extraCoinsBought); });
    registerGalleryScene("journey_dice_bought",
                         [] { return createBoardJourneyShopGalleryScene(BoardJourneyShopPanel::superDiceBought); });
    registerGalleryScene("journey_shop_complete",
                         [] { return createBoardJourneyShopGalleryScene(BoardJourneyShopPanel::complete); });
    // The mailbox scenes share one function and differ in its numbers: 0, 1 or 5, and for the
    // claimed one 5 with a second argument of 2, which the others leave at its default.
    registerGalleryScene("mailbox", [] { return createMailboxGalleryScene(0); });
    registerGalleryScene("mailbox_1", [] { return createMailboxGalleryScene(1); });
    registerGalleryScene("mailbox_5", [] { return createMailboxGalleryScene(5); });
    registerGalleryScene("mailbox_claimed", [] { return createMailboxGalleryScene(5, 2); });
    // Villa overview and villa guide.
    registerGalleryScene("villa_overview", [] { return createVillaOverviewGalleryScene(false); });
    registerGalleryScene("villa_unlock", [] { return createVillaOverviewGalleryScene(true); });
    registerGalleryScene("villa_guide", createVillaGuideGalleryScene);
    registerGalleryScene("lives_refill", createLivesRefillGalleryScene);
    registerGalleryScene("lives_confirm", createLivesConfirmGalleryScene);
    registerGalleryScene("physics", createPhysicsGalleryScene);
    // The two deposit scenes differ only in this flag, which is false for the first deposit.
    registerGalleryScene("piggy_deposit", [] { return createPiggyBankDepositGalleryScene(true); });
    registerGalleryScene("piggy_deposit_first", [] { return createPiggyBankDepositGalleryScene(false); });
    registerGalleryScene("farm_season_end", [] { return createFarmSeasonEndGalleryScene(); });
    registerGalleryScene("quest_progress", createQuestProgressGalleryScene);
    registerGalleryScene("quest_reward", createQuestRewardGalleryScene);
    registerGalleryScene("quit_warning", createQuitWarningGalleryScene);
    registerGalleryScene("reward_fly_in", createRewardFlyInGalleryScene);
    // One function serves both lists; the name's ending repeats the number passed, 3 or 9, and the
    // two have to be kept in step by hand.
    registerGalleryScene("reward_list_3", [] { return createRewardListGalleryScene(3); });
    registerGalleryScene("reward_list_9", [] { return createRewardListGalleryScene(9); });
    registerGalleryScene("settings", createSettingsGalleryScene);
    registerGalleryScene("skeletons", createSkeletonGalleryScene);
    // The villa pet.
    registerGalleryScene("villa_pet", [] { return createVillaPetGalleryScene(); });
    // The plain villa pet scene leaves this argument at its default; a default is not applied
    // through a stored function, so that one needs its lambda too.
    registerGalleryScene("villa_pet_edge", [] { return createVillaPetGalleryScene(true); });
}

// Looks the name up exactly, so case and underscores count: "dream_map" is found, "Dream_Map" is
// not.
engine::Scene* createGalleryScene(const std::string& name) {
    auto it = registry().find(name);
    // An unknown name leaves here before the login reward is touched, so a mistyped name changes
    // nothing in the store.
    if (it == registry().end()) return nullptr;
    // Has to come before the factory call, since many factories create the lobby themselves and it
    // would otherwise see the reward still open.
    storeTodaysLoginRewardClaimed();
    // The factory can return null as well, as the dream board's does when its lobby cannot be
    // made, so null does not by itself mean that the name is unknown. Each call runs the factory
    // again; no scene is kept here.
    return it->second();
}

// Returns copies, so the caller may keep or change the list without touching the table. It is
// empty when nothing has been registered.
std::vector<std::string> galleryScenes() {
    std::vector<std::string> names;
    // The map is sorted by name, so the list is too, whatever the order of registration:
    // "coin_store" comes before "credits" although it is registered after it.
    for (const auto& entry : registry()) names.push_back(entry.first);
    return names;
}

}  // namespace game
