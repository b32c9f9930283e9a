/*
 * Shows the contents of one dice pack in a popup and sends the board its notices when the popup is
 * closed. Creation sets the fixed texts and the button; the goods come with a separate call to
 * show, which takes effect once per popup. The notices wait for the button, so showing a pack
 * posts nothing.
 */
#include "game/events/dream_board/LayerDreamDicePackBought.h"

#include <vector>

#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/ItemIconRow.h"
#include "game/base/NotificationNames.h"
#include "game/events/dream_board/DreamBoardNotices.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/DreamDicePacks.h"

namespace game {

namespace {

constexpr int kTitleLabelEntry = 22;
constexpr int kMessageEntry = 80;
constexpr int kOkEntry = 77;
constexpr const char* kGoodsNode = "goods";
constexpr float kGoodsScale = 0.9f;
constexpr float kGoodsSpacing = 110.0f;

}  // namespace

bool LayerDreamDicePackBought::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kDreamPanelSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* ok = bindButton(childByEntry(content_, kOkEntry), kCloseTag);
    if (engine::Text* label = textChild(ok)) setLocalizedText(label, localizedString(kOkRow));
    setLocalizedText(textChild(childByEntry(content_, kTitleLabelEntry)), localizedString(kTitleRow));
    setLocalizedText(dynamic_cast<engine::Text*>(childByEntry(content_, kMessageEntry)), localizedString(kMessageRow), 2);
    return true;
}

// Only the first valid pack counts. A second call would move the row again from its shifted place
// and add another set of icons. The number is recorded before the row is looked up, so shownPack
// reports it even when the layout has no row.
void LayerDreamDicePackBought::show(int pack) {
    if (shownPack_ >= 0 || pack < 0 || pack >= DreamDicePacks::kPackCount) return;
    shownPack_ = pack;
    // Centred under the popup's title, however many goods the pack holds.
    engine::Node* row = content_ ? content_->getChildByName(kGoodsNode) : nullptr;
    if (!row) return;
    const std::vector<Item> goods = DreamDicePacks::goods(DreamDicePacks::all()[static_cast<size_t>(pack)]);
    // The row moves left by half the distance between its first and last icon: one item moves it
    // by 0, three by 110 * 2 / 2 = 110.
    row->setPositionX(row->getPositionX() - kGoodsSpacing * static_cast<float>(goods.size() - 1) / 2.0f);
    addItemIconRow(row, goods, kGoodsScale, kGoodsSpacing);
}

void LayerDreamDicePackBought::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type) || tagOf(sender) != kCloseTag) return;
    playSoundEffect(kClickSound);
    close(kDreamPanelSound, kCloseFirstFrame, kCloseLastFrame, [] {
        engine::NotificationCenter& notices = engine::NotificationCenter::instance();
        // The dice notice goes out first, then the gift notice, and that one only when
        // notePackBought reports true. The call also stores the bonus, so it must run once per
        // closing.
        notices.post(notify::kDreamDiceAdded);
        if (DreamBoardRules::notePackBought()) notices.post(kDreamFirstGiftNotice);
    });
}

}  // namespace game
