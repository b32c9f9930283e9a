#pragma once
// How the runner's bot answers whatever panel stands over the screen, as a player who only
// wants to go on playing: offers and questions are declined, rewards claimed, a lost level is
// given up and retried, the level start is played. The panel on top is found the same way for
// every kind: the last drawn panel that dims the screen under it (or a guide step, which the
// bot follows itself); the button it gets is looked
// up by the panel's type in a small table (kAnswers), and a panel the table does not name is
// closed by the first of the usual close buttons it has. A panel that goes away by itself, or
// that the bot answers elsewhere, is named with no button, so the bot waits for it.
#include <string>

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace bot {

struct PanelAnswer {
    const char* panel;   // the panel's type name
    const char* button;  // the node name of the button to tap; null: wait
};

inline constexpr PanelAnswer kAnswers[] = {
    {"LayerRateUs", "btn_later"},
    {"LayerLevelStart", "btn_play"},
    {"LayerQuestReward", "btn_claim"},
    // Quitting after running out of shots gives the level up, so the failed panel follows.
    {"LayerQuitLevelConfirm", "btn_yes"},
    {"LayerLevelFailed", "btn_retry"},
    // The bot lets the panel count its coins and stars before it continues.
    {"LayerLevelComplete", nullptr},
    // The reward popups fly their rewards in and close by themselves.
    {"LayerRewardReceived", nullptr},
    {"LayerChestReward", nullptr},
    {"LayerRewardFlyIn", nullptr},
    // The chest opening and the daily reward: the chest is opened and collected with its one
    // button; the day is claimed, and the panel closes by itself once its rewards have flown.
    {"LayerChestOpen", "btn_use"},
    {"LayerDailyReward", "btn_claim"},
    // The piggy bank's first deposit waits on a tap anywhere over its introduction; later ones
    // go on by themselves, and a tap before the introduction takes taps does nothing.
    {"LayerPiggyBankGuide", "bg_dim"},
    {"LayerPiggyBankOpen", "btn_claim"},
};

// Tried in order on a panel the table does not name.
inline constexpr const char* kCloseButtons[] = {"btn_close", "btn_ok", "btn_done", "btn_no", "btn_back"};

// The first node named `name` in the tree below `root`, at any depth.
engine::Node* findNamed(engine::Node* root, const std::string& name);

// What stands on top of `scene`: of the visible panel dimmings and guide steps in its tree,
// the one drawn last; for a dimming, the panel (the nearest layer) it belongs to. Null when
// nothing covers the screen. A guide step drawn under a panel is left to the panel.
engine::Node* topPanel(engine::Node* scene);

// The button a player taps on `panel` to go on: shown and taking touches. Null when the panel
// is to be waited for or shows none of its buttons yet.
engine::Widget* answerButton(engine::Node* panel);

}  // namespace bot
