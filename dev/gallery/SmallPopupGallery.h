#pragma once
// Gallery scenes of the smaller popups, each opened over the lobby as the game opens it, so
// their looks can be checked without playing up to them.
namespace engine {
class Scene;
}

namespace game {

// The popup that confirms a bought coin pack.
engine::Scene* createCoinPackGalleryScene();
// The confirmation after the lives were refilled.
engine::Scene* createLivesConfirmGalleryScene();
// The extra-shots offer for a video.
engine::Scene* createExtraShotsOfferGalleryScene();
// A completed quest's rewards waiting to be claimed.
engine::Scene* createQuestRewardGalleryScene();
// The lobby as a won level of the quest colour returns to it: seven popped bubbles fly into the
// quest card and count into its quest (the store's current level shows the quest from 20 on).
engine::Scene* createQuestProgressGalleryScene();
// The chest reward and the three-reward fly-in, shortly after their rewards appeared.
engine::Scene* createChestRewardGalleryScene();
engine::Scene* createRewardFlyInGalleryScene();
// The warning about event items that leaving the level would lose, with every row listed.
engine::Scene* createQuitWarningGalleryScene();
// The aim guide's tip box over the lobby.
engine::Scene* createGuideTipGalleryScene();

}  // namespace game
