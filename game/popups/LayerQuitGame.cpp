#include "game/popups/LayerQuitGame.h"

#include "engine/core/Director.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"

namespace game {

namespace {

constexpr int kQuestionEntry = 2109;
constexpr int kNoEntry = 2333;
constexpr int kYesEntry = 2334;

constexpr int kNoRow = 87;
constexpr int kYesRow = 88;
constexpr int kTitleRow = 97;
constexpr int kQuestionRow = 98;

}  // namespace

bool LayerQuitGame::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, 20)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kNoTag);
    if (engine::Widget* no = bindButton(childByEntry(content_, kNoEntry), kNoTag)) {
        if (engine::Text* label = textChild(no)) setLocalizedText(label, kNoRow);
    }
    if (engine::Widget* yes = bindButton(childByEntry(content_, kYesEntry), kYesTag)) {
        if (engine::Text* label = textChild(yes)) setLocalizedText(label, kYesRow);
    }
    if (auto* question = childByEntryAs<engine::Text>(content_, kQuestionEntry)) setLocalizedText(question, kQuestionRow, 2);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    return true;
}

void LayerQuitGame::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) == kNoTag) {
        close();
        return;
    }
    closing_ = true;
    playSoundEffect(kClickSound);
    engine::Director::getInstance()->end();
}

}  // namespace game
