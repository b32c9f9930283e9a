// The icon and reward nodes of ItemInventory.
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// Entries of the icon layouts.
constexpr int kBitmapLabelEntry = 241;
constexpr int kDreamMoneySmallLook = 278;
constexpr int kDreamMoneyLargeLook = 279;
constexpr int kJourneyDicePicture = 220;
constexpr const char* kSuperDiceFrame = "exam/work/watchtower/buil_pod.png";
// "30min": the number stands where the row has its one "%d".
constexpr int kMinutesRow = 604;
constexpr const char* kMinutesEnglish = "min";
// Entries of the reward layouts.
constexpr int kRaysLayoutEntry = 238;
constexpr int kFrameLayoutEntry = 245;
constexpr int kRewardBoxEntry = 3;
constexpr int kIconHolderEntry = 177;
constexpr int kRaysEntry = 243;
constexpr float kRaysTurnSeconds = 10.0f;

// How an amount is written on an icon; amountText formats by it and chooseLabel shows or hides
// labels by it, so a new style concerns both.
enum class LabelStyle { count, minutes, thousands, dreamStars, percent, journeyCoins, none };

// Anything not listed is shown as a plain count, so a new timed or percent item must be added here
// or its amount reads "X30".
LabelStyle labelStyle(int n) {
    switch (n) {
        case 7: case 8: case 9: case 10: case 16: case 18:
            return LabelStyle::minutes;
        case 14: case 25: case 26:
            return LabelStyle::thousands;
        case 22:
            return LabelStyle::dreamStars;
        case 33: case 34: case 35: case 36: case 37:
            return LabelStyle::percent;
        case 40:
            return LabelStyle::journeyCoins;
        case 27: case 41:
            return LabelStyle::none;
        default:
            return LabelStyle::count;
    }
}

// A layout need not hold both labels, so a missing node is passed over.
void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setLabel(engine::Node* label, const std::string& text) {
    auto* t = dynamic_cast<engine::Text*>(label);
    if (!t) return;
    t->setString(text);
    // A bitmap label keeps the font it was made from; a plain one takes its language's.
    if (!dynamic_cast<engine::TextBMFont*>(t)) applyLanguageFont(t);
}

// A row the number cannot be put into gives the English form.
std::string minutesText(int amount) {
    return localizedWithNumber(kMinutesRow, amount).value_or(std::to_string(amount) + kMinutesEnglish);
}

// The bitmap face holds the digits and Latin signs of counters only: a label in another script
// ("1 मिनट") would come out as boxes there, so it shows in the plain label, in its language's font.
bool bitmapCanDraw(engine::Node* bitmap) {
    // Reads the text the label already holds, so the answer is right only after setLabel has
    // filled it.
    const auto* label = dynamic_cast<engine::Text*>(bitmap);
    return label && isPrintableAscii(label->getString());
}

// Which of the two labels shows: the bitmap one or the plain one, or neither.
void chooseLabel(engine::Node* icon, GameItem item, bool bitmapFont, bool showText) {
    // Showing and hiding are both set explicitly, because createRewardRaysNode runs this a second
    // time on an icon that createItemIcon has already set up.
    engine::Node* plain = icon->getChildByName("Text");
    engine::Node* bitmap = childByEntry(icon, kBitmapLabelEntry);
    // The bitmap font is only a wish: when that label is missing or cannot draw its text, the
    // plain label shows instead.
    bitmapFont = bitmapFont && bitmapCanDraw(bitmap);
    const LabelStyle style = labelStyle(itemNumber(item));
    if (!showText || style == LabelStyle::none) {
        setVisible(plain, false);
        setVisible(bitmap, false);
    } else if (style == LabelStyle::journeyCoins) {
        setVisible(plain, true);
        setVisible(bitmap, false);
    } else {
        setVisible(plain, !bitmapFont);
        setVisible(bitmap, bitmapFont);
    }
}

// Loads a reward background and starts its timeline over frames 0 to 120; null when the layout
// cannot be created, which the callers pass on.
engine::Node* loadRewardLayout(int entry) {
    const std::string file = layoutName(entry);
    engine::Node* node = engine::LayoutReader::createNode(file);
    if (!node) return nullptr;
    runLayoutTimeline(node, file, 0, 120, true);
    return node;
}

}  // namespace

// Two runs map by a fixed offset: item 5 gives 255 + 5 = 260 and item 30 gives 253 + 30 = 283. The
// rest are listed singly because their order breaks, as with 22 and 23, which give 275 and 274.
int ItemInventory::iconEntry(GameItem item) {
    const int n = itemNumber(item);
    if (n >= 0 && n <= 10) return 255 + n;
    if (n >= 29 && n <= 37) return 253 + n;
    switch (n) {
        case 14: return 266;
        case 15: return 267;
        case 16: return 268;
        case 17: return 269;
        case 18: return 270;
        case 19: return 271;
        case 20: return 272;
        case 21: return 273;
        case 22: return 275;
        case 23: return 274;
        case 24: return 276;
        case 25: case 26: return 277;
        case 27: return 280;
        case 28: return 281;
        case 38: return 291;
        case 39: return 292;
        case 40: return 294;
        case 41: return 295;
        default: return -1;
    }
}

std::string ItemInventory::amountText(GameItem item, int amount) {
    // Each returned text is copied into a std::string, so the local buffer may go out of scope; 48
    // characters leave room for two full ints with their signs and letters.
    char text[48];
    switch (labelStyle(itemNumber(item))) {
        case LabelStyle::count:
            std::snprintf(text, sizeof text, "X%d", amount);
            return text;
        case LabelStyle::minutes:
            return minutesText(amount);
        case LabelStyle::thousands:
            return FeatureStrings::formatThousands(amount);
        case LabelStyle::dreamStars:
            // Thousands with one digit after the comma, cut and not rounded: 2570 gives "+2,5k".
            std::snprintf(text, sizeof text, "+%d,%dk", amount / 1000, (amount % 1000) / 100);
            return text;
        case LabelStyle::percent:
            std::snprintf(text, sizeof text, "%d%%", amount);
            return text;
        case LabelStyle::journeyCoins:
            // Whole thousands only: 3900 gives "+3K", and 900 gives "+0K".
            std::snprintf(text, sizeof text, "+%dK", amount / 1000);
            return text;
        case LabelStyle::none:
            break;
    }
    return "";
}

engine::Node* ItemInventory::createItemIcon(GameItem item, int amount, int textOffsetY, bool bitmapFont) {
    // An empty node and not null, so the caller still has something to place.
    if (item == GameItem::none) return engine::Node::create();
    const int entry = iconEntry(item);
    if (entry < 0) return nullptr;
    engine::Node* icon = engine::LayoutReader::createNode(layoutName(entry));
    if (!icon) return nullptr;

    if (item == GameItem::dreamMoneySmall || item == GameItem::dreamMoneyLarge) {
        // One layout carries both looks, so the one that does not belong to the item must be
        // hidden.
        const bool small = item == GameItem::dreamMoneySmall;
        setVisible(childByEntry(icon, kDreamMoneySmallLook), small);
        setVisible(childByEntry(icon, kDreamMoneyLargeLook), !small);
    }
    const ItemHook* hook = FeatureRegistry::itemHook(item);
    // The hook and its altLook are both optional and are tested before the call. The answer is
    // taken once, while the icon is built, so a later change does not reach an icon already on
    // screen.
    if (item == GameItem::journeyDice && hook && hook->altLook && hook->altLook()) {
        if (auto* picture = childByEntryAs<engine::Sprite>(icon, kJourneyDicePicture)) picture->setSpriteFrame(kSuperDiceFrame);
    }

    engine::Node* plain = icon->getChildByName("Text");
    engine::Node* bitmap = childByEntry(icon, kBitmapLabelEntry);
    const std::string text = amountText(item, amount);
    // Both labels get the text and the shift even though at most one will show, so chooseLabel can
    // switch between them later without formatting again.
    for (engine::Node* label : {plain, bitmap}) {
        if (!label) continue;
        if (textOffsetY != 0) label->setPositionY(label->getPositionY() + static_cast<float>(textOffsetY));
        setLabel(label, text);
    }
    // Must follow the loop above, since the choice between the labels looks at the bitmap label's
    // text.
    chooseLabel(icon, item, bitmapFont, true);
    return icon;
}

engine::Node* ItemInventory::createRewardRaysNode(GameItem item, int amount, int textOffsetY, bool showText,
                                                  bool bitmapFont) {
    engine::Node* node = loadRewardLayout(kRaysLayoutEntry);
    if (!node) return nullptr;
    engine::Node* box = childByEntry(node, kRewardBoxEntry);
    if (engine::Node* holder = childByEntry(box, kIconHolderEntry)) {
        // Built with the plain label first; chooseLabel below then applies the caller's font and
        // showText, which createItemIcon has no parameter for.
        if (engine::Node* icon = createItemIcon(item, amount, textOffsetY, false)) {
            holder->addChild(icon);
            chooseLabel(icon, item, bitmapFont, showText);
        }
    }
    if (engine::Node* rays = childByEntry(box, kRaysEntry)) {
        // A full turn every 10 seconds; it ends where it began, so the repeat shows no jump.
        rays->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRaysTurnSeconds, 360.0f)));
    }
    return node;
}

engine::Node* ItemInventory::createRewardRaysNode(Item reward, int textOffsetY, bool bitmapFont) {
    engine::Node* node = loadRewardLayout(kRaysLayoutEntry);
    if (!node) return nullptr;
    engine::Node* box = childByEntry(node, kRewardBoxEntry);
    if (engine::Node* holder = childByEntry(box, kIconHolderEntry)) {
        // This form has no showText, so the font goes straight to createItemIcon and no second
        // chooseLabel is needed.
        if (engine::Node* icon = createItemIcon(reward.item, reward.amount, textOffsetY, bitmapFont)) {
            holder->addChild(icon);
        }
    }
    if (engine::Node* rays = childByEntry(box, kRaysEntry)) {
        rays->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRaysTurnSeconds, 360.0f)));
    }
    return node;
}

engine::Node* ItemInventory::createRewardNode(GameItem item, int amount, int textOffsetY, bool showText) {
    engine::Node* node = loadRewardLayout(kFrameLayoutEntry);
    if (!node) return nullptr;
    if (engine::Node* holder = childByEntries(node, {kRewardBoxEntry, kIconHolderEntry})) {
        if (engine::Node* icon = createItemIcon(item, amount, textOffsetY, false)) {
            holder->addChild(icon);
            // Hiding the plain label is enough: the icon was made with bitmapFont false, so its
            // bitmap label is hidden already.
            if (!showText) setVisible(icon->getChildByName("Text"), false);
        }
    }
    return node;
}

}  // namespace game
