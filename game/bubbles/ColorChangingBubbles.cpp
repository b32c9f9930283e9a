/*
 * Builds three color-holding bubbles and keeps their picture in step with the stored color.
 * create(color) first makes a bare bubble, whose init builds the layout and looks up colorSprite,
 * then stores the color and calls refreshView. That goes through showColor to colorChangeSprite,
 * which turns a kind and a color into a frame name. Types 34 and 39 are recolored later with
 * change; type 41 has no such method, so code that writes padColor has to call refreshView itself.
 */
#include "game/bubbles/ColorChangingBubbles.h"

#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BubbleLooks.h"

namespace game {

// Colors count from 1 and the tables from 0, so color 3 reads index 2. The range test has to come
// before the lookup, because 0 or 7 would index outside the table.
const char* colorChangeSprite(int kind, int color) {
    static const char* const k34[6] = {"zoo/enclosing/fina_specification.png", "zoo/enclosing/fina_dictionaries.png",
                                       "zoo/enclosing/fina_desk.png",          "zoo/enclosing/fina_traditional.png",
                                       "zoo/enclosing/fina_bondy.png",         "zoo/enclosing/fina_delicious.png"};
    static const char* const k39[6] = {"zoo/enclosing/fina_searching.png", "zoo/enclosing/fina_size.png",
                                       "zoo/enclosing/fina_keyboard.png",  "zoo/enclosing/fina_table_level.png",
                                       "zoo/enclosing/fina_advice.png",    "zoo/enclosing/fina_secret.png"};
    static const char* const k41[6] = {"zoo/enclosing/path_bestseller.png", "zoo/enclosing/path_appear.png",
                                       "zoo/enclosing/path_film.png",       "zoo/enclosing/path_access.png",
                                       "zoo/enclosing/path_satisfiability.png", "zoo/enclosing/path_icecarving.png"};
    if (color < 1 || color > 6) return nullptr;
    switch (kind) {
    case BubbleKind::kChameleon: return k34[color - 1];
    case BubbleKind::kColorLock: return k39[color - 1];
    case BubbleKind::kColorPad: return k41[color - 1];
    default: return nullptr;
    }
}

namespace {

void showColor(engine::Node* sprite, int kind, int color) {
    // A null name means there is no picture for this pair; skipping setFrame then leaves the last
    // frame standing.
    if (const char* frame = colorChangeSprite(kind, color)) looks::setFrame(sprite, frame);
}

}  // namespace

// ---- type 34 -----------------------------------------------------------------------------------

ColorChangeBubbleKind34* ColorChangeBubbleKind34::create(BubbleColors color) {
    ColorChangeBubbleKind34* bubble = create();
    if (!bubble) return nullptr;
    bubble->colorValue = color;
    bubble->refreshView();
    return bubble;
}

bool ColorChangeBubbleKind34::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kChameleon;
    buildLook(3071, 0, 0, false);
    colorSprite = looks::partByEntry(viewRoot, 1253);
    return true;
}

void ColorChangeBubbleKind34::refreshView() {
    Bubble::refreshView();
    // The literal has to equal BubbleKind::kChameleon, the case that selects k34; a value without
    // a case would give null and the frame would stay as it was.
    showColor(colorSprite, 34, toInt(colorValue));
}

void ColorChangeBubbleKind34::change(BubbleColors color) {
    // Stored before the refresh, because refreshView reads colorValue.
    colorValue = color;
    refreshView();
    playSoundEffect("kvx_hom_party");
}

// ---- type 39 -----------------------------------------------------------------------------------

ColorChangeBubbleKind39* ColorChangeBubbleKind39::create(BubbleColors color) {
    ColorChangeBubbleKind39* bubble = create();
    if (!bubble) return nullptr;
    bubble->ownColor = color;
    bubble->refreshView();
    return bubble;
}

bool ColorChangeBubbleKind39::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kColorLock;
    buildLook(3088, 0, 100, true);
    colorSprite = looks::partByEntry(viewRoot, 1253);
    const std::string prefix = layoutName(1706);
    // The layout names end in 1 to 6 while the array starts at 0, so marks[0] belongs to color 1.
    for (int i = 0; i < 6; ++i) marks[i] = looks::partByName(viewRoot, prefix + std::to_string(i + 1));
    return true;
}

void ColorChangeBubbleKind39::refreshView() {
    Bubble::refreshView();
    const int c = toInt(ownColor);
    // Color 3 shows marks[2] and hides the other five. A color outside 1 to 6 hides all six,
    // although showColor then keeps the old picture.
    for (int i = 0; i < 6; ++i)
        if (marks[i]) marks[i]->setVisible(i + 1 == c);
    showColor(colorSprite, 39, c);
}

void ColorChangeBubbleKind39::change(BubbleColors color) {
    ownColor = color;
    refreshView();
    playSoundEffect("kvx_fri_angle");
}

// ---- type 41 -----------------------------------------------------------------------------------

ColorPadBubble* ColorPadBubble::create(BubbleColors color) {
    ColorPadBubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->padColor = toInt(color);
    bubble->refreshView();
    return bubble;
}

bool ColorPadBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kColorPad;
    buildLook(3094, 0, 196, true);
    // Entry 1253 is looked up inside the part of entry 177 here, not directly from viewRoot as in
    // the two kinds above.
    colorSprite = looks::partByEntry(looks::partByEntry(viewRoot, 177), 1253);
    return true;
}

void ColorPadBubble::refreshView() {
    Bubble::refreshView();
    showColor(colorSprite, 41, padColor);
}

}  // namespace game
