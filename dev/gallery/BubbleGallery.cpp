/*
 * Lays out a labelled grid of bubbles, built from a list of items that each hold a name and a
 * function making the bubble. The scene function walks that list once, asks each item for its
 * bubble, places it, and has it prepared so that its look is drawn. Rows alternate between full
 * and shifted ones, like a board. Items made from a kind number also show that number in the
 * corner, and their label has to start with it, because the drawing code cuts it off again.
 */
#include "dev/gallery/BubbleGallery.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/GearBubble.h"
#include "game/bubbles/SwitchingBubbles.h"
#include "game/merge/MergeFeature.h"

namespace game {

namespace {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
constexpr int kColumns = 9;          // full rows; the shifted rows hold one fewer
// 720 / 9 gives cells 80 units wide, so a full row spans the whole design width.
constexpr float kCell = kDesignWidth / kColumns;
constexpr float kRowHeight = 85;
// The centre of the first row, at 1280 - 95 = 1185; this leaves room above it for the title.
constexpr float kTop = kDesignHeight - 95;
constexpr float kBubbleScale = 0.58f;

// The bubble is made only when the grid calls `make`, so building the list creates no nodes.
struct GalleryItem {
    std::string label;
    std::function<Bubble*()> make;
    // Empty for items that are not made from a kind number; the grid then prints the whole label
    // and no corner number.
    std::string number;  // the kind number, shown apart from the name
};

// A blue bubble carrying one overlay (or state) set by `apply`.
GalleryItem overlay(const std::string& label, std::function<void(ColorBubble&)> apply) {
    // `apply` is captured by value because the returned function runs long after this call has
    // ended. A bubble that could not be created is passed on as null, and `apply` is skipped.
    return {label, [apply] {
                ColorBubble* bubble = ColorBubble::create(BubbleColors::Blue);
                if (bubble) apply(*bubble);
                return bubble;
            }};
}

std::vector<GalleryItem> galleryItems() {
    std::vector<GalleryItem> items;
    // The label is the number, one space and the name. For type 12 the grid drops 2 + 1 = 3
    // characters to get the bare name, so changing this separator means changing that cut too.
    for (int type = 0; type < BubbleKind::kCount; ++type)
        items.push_back({std::to_string(type) + " " + bubbleKindName(type), [type] { return createBubbleOfKind(type); },
                         std::to_string(type)});
    // Indexed by color number minus one: c = 2 reads "yellow" and c = 9 reads "special".
    static const char* const kColorNames[9] = {"red", "yellow", "green", "blue", "purple",
                                                "pink", "orange", "cyan", "special"};
    for (int c = 2; c <= 9; ++c)
        items.push_back({std::string("c") + std::to_string(c) + " " + kColorNames[c - 1],
                         [c] { return ColorBubble::create(toColor(c)); }});
    using K = BubbleTopKind;
    // Returns a ready `apply` function for overlays that need nothing but a top kind; overlays
    // with a further state or count write their own lambda below.
    auto top = [](K kind) { return [kind](ColorBubble& b) { b.setTop(kind, true); }; };
    items.push_back(overlay("shell", top(K::Shell)));
    items.push_back(overlay("bee cell", top(K::BeeCell)));
    items.push_back(overlay("bee cells", top(K::BeeCells)));
    items.push_back(overlay("ice", top(K::Ice)));
    items.push_back(overlay("dirt", [](ColorBubble& b) { b.hasDirt = true; }));
    items.push_back(overlay("chain", [](ColorBubble& b) { b.chained = true; }));
    items.push_back(overlay("rope loose", [](ColorBubble& b) { b.ropeStage = 1; }));
    items.push_back(overlay("rope tied", [](ColorBubble& b) { b.ropeStage = 2; }));
    items.push_back(overlay("shift", [](ColorBubble& b) { b.shiftDirection = 0; }));
    items.push_back(overlay("arrow", [](ColorBubble& b) { b.arrowAngle = 60; b.arrowStep = 1; }));
    items.push_back(overlay("cover open", [](ColorBubble& b) { b.setTop(K::Cover, true); b.coverState = 1; }));
    items.push_back(overlay("cover shut", [](ColorBubble& b) { b.setTop(K::Cover, true); b.coverState = 2; }));
    items.push_back(overlay("helmet", top(K::Helmet)));
    items.push_back(overlay("net", top(K::Net)));
    items.push_back(overlay("minus 2", [](ColorBubble& b) { b.minusTwo = true; }));
    items.push_back(overlay("plus 2", [](ColorBubble& b) { b.plusTwo = true; }));
    items.push_back(overlay("shots -2", [](ColorBubble& b) { b.plusMinusValue = -2; }));
    items.push_back(overlay("vine chain", [](ColorBubble& b) { b.vineChainValue = 212; }));
    items.push_back(overlay("fly", top(K::Fly)));
    items.push_back(overlay("snow mon.", top(K::SnowMonster)));
    items.push_back(overlay("octopus", top(K::Octopus)));
    items.push_back(overlay("beetles", top(K::GoldenBeetles)));
    items.push_back(overlay("alien", [](ColorBubble& b) { b.setTop(K::AlienMonster, true); b.alienCount = 1; }));
    items.push_back(overlay("gem", top(K::Gem)));
    items.push_back(overlay("lantern", [](ColorBubble& b) { b.hasLantern = true; }));
    items.push_back(overlay("crown", top(K::Crown)));
    items.push_back(overlay("vine cover", [](ColorBubble& b) { b.vineCoverState = 1; }));
    items.push_back(overlay("booster", [](ColorBubble& b) { b.fillsBooster = true; }));
    items.push_back(overlay("iron chain", [](ColorBubble& b) { b.ironChainCode = 19; }));
    items.push_back(overlay("ticket", [](ColorBubble& b) { b.setTicketsOn(game::kMergeTicketCard, 1); }));
    items.push_back(overlay("dimmed", [](ColorBubble& b) { b.dimState = 2; }));
    items.push_back(overlay("two colors", [](ColorBubble& b) { b.color2 = BubbleColors::Yellow; }));
    items.push_back(overlay("extra shots", top(K::ExtraShots)));
    items.push_back(overlay("marked", [](ColorBubble& b) { b.markDistance = 0; b.markKind = 1; }));
    // The last two items come from Bubble's own creators, one from a cell code and one from a
    // level record, instead of a blue bubble with something set on it.
    items.push_back({"code 99", [] { return Bubble::createFromCellCode(99, 0, 0, 0); }});
    items.push_back({"record 999", [] { return Bubble::createFromLevelRecord(999, 0, -1, -1, -1, 0, 0); }});
    return items;
}

// Kinds whose look needs a word from the board before it shows everything.
void prepare(Bubble* bubble) {
    // A gear is refreshed through its six-flag overload, here with every flag off, and returns
    // early so that the plain refresh below is not run on it as well.
    if (auto* gear = dynamic_cast<GearBubble*>(bubble)) {
        gear->refreshView(false, false, false, false, false, false);
        return;
    }
    // The fan and crack values are set before the refresh at the end, so that the refresh already
    // sees them.
    if (auto* fan = dynamic_cast<FanBubble*>(bubble)) fan->windLength = 3;
    if (auto* crack = dynamic_cast<CrackBubble*>(bubble)) crack->crackStage = 1;
    bubble->refreshView();
}

}  // namespace

// Null comes back only when the scene itself cannot be made. A missing background, title, cell or
// label is skipped, and without a board node the scene is returned with no grid.
engine::Scene* createBubbleGalleryScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->setName("BubbleGallery");
    if (engine::LayerColor* background = engine::LayerColor::create(engine::Color4B(24, 30, 48, 255)))
        scene->addChild(background, -10);
    if (engine::Label* title = engine::Label::create("Bubble kinds, colors and overlays", "Arial", 30)) {
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(engine::Vec2(kDesignWidth / 2, kDesignHeight - 36));
        scene->addChild(title);
    }
    engine::Node* board = engine::Node::create();
    if (!board) return scene;
    board->setName("board");
    scene->addChild(board);

    int row = 0;
    int column = 0;
    // The list is a temporary, which the range-for keeps alive until the loop ends.
    for (const GalleryItem& item : galleryItems()) {
        const bool shifted = row % 2 == 1;
        const int rowLength = shifted ? kColumns - 1 : kColumns;
        // Shifted rows start half a cell further right. Row 0, column 0 is centred at (40, 1185);
        // row 1, column 0 at (80, 1100); the last bubble of row 1, column 7, at x = 600 + 40 =
        // 640.
        const engine::Vec2 centre((column + 0.5f) * kCell + (shifted ? kCell / 2 : 0), kTop - row * kRowHeight);
        // Within the board the cell is drawn at -5, the bubble at the default 0 and the texts at
        // 50 and 51, so neighbouring bubbles cannot cover a label.
        if (engine::Sprite* cell = engine::Sprite::create("bubbles/board_cell.png")) {
            cell->setPosition(centre);
            cell->setScale(kBubbleScale);
            board->addChild(cell, -5);
        }
        // An item whose maker returns null still keeps its cell, label and place in the grid.
        // `prepare` uses the pointer unchecked, so it has to stay inside this branch.
        if (Bubble* bubble = item.make()) {
            bubble->setPosition(centre);
            bubble->setScale(kBubbleScale);
            bubble->setName(item.label);
            board->addChild(bubble);
            prepare(bubble);
        }
        // The kind number sits in the corner, the name under the bubble.
        const std::string name = item.number.empty() ? item.label : item.label.substr(item.number.size() + 1);
        if (engine::Label* label = engine::Label::create(name, "Arial", 12)) {
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            label->setPosition(centre + engine::Vec2(0, -37));
            label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
            board->addChild(label, 50);
        }
        if (!item.number.empty())
            if (engine::Label* number = engine::Label::create(item.number, "Arial", 13)) {
                number->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                number->setPosition(centre + engine::Vec2(-26, 30));
                number->setTextColor(engine::Color4B(255, 230, 90, 255));
                number->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
                board->addChild(number, 51);
            }
        // Wraps after 9 items in an even row and after 8 in an odd one, so two rows take 17 items.
        if (++column == rowLength) {
            column = 0;
            ++row;
        }
    }
    return scene;
}

}  // namespace game
