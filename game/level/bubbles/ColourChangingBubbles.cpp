/*
 * Draws three kinds of bubble whose picture follows a colour they hold. init() builds the look and
 * keeps the sprite that carries the colour; the create() overloads that take a colour then store
 * it and call refreshView(). From there the stored field is the single source of the picture: a
 * change writes the field first and redraws from it, and the picture path comes from one table per
 * kind.
 */
#include "game/level/bubbles/ColourChangingBubbles.h"

#include "game/app/CommonHelpers.h"
#include "game/app/LayoutNames.h"
#include "game/level/bubbles/BubbleLooks.h"

namespace game {

// Colours count from 1 and the tables from 0, so kind 39 with colour 3 reads k39[2]. The range
// test has to come before the lookup, since colour 0 would index -1. An unlisted kind gives null,
// as a colour outside the range does.
const char* colourChangeSprite(int kind, int colour) {
    static const char* const k34[6] = {"zoo/enclosing/fina_specification.png", "zoo/enclosing/fina_dictionaries.png",
                                       "zoo/enclosing/fina_desk.png",          "zoo/enclosing/fina_traditional.png",
                                       "zoo/enclosing/fina_bondy.png",         "zoo/enclosing/fina_delicious.png"};
    static const char* const k39[6] = {"zoo/enclosing/fina_searching.png", "zoo/enclosing/fina_size.png",
                                       "zoo/enclosing/fina_keyboard.png",  "zoo/enclosing/fina_table_level.png",
                                       "zoo/enclosing/fina_advice.png",    "zoo/enclosing/fina_secret.png"};
    static const char* const k41[6] = {"zoo/enclosing/path_bestseller.png", "zoo/enclosing/path_appear.png",
                                       "zoo/enclosing/path_film.png",       "zoo/enclosing/path_access.png",
                                       "zoo/enclosing/path_satisfiability.png", "zoo/enclosing/path_icecarving.png"};
    if (colour < 1 || colour > 6) return nullptr;
    switch (kind) {
    case 34: return k34[colour - 1];
    case 39: return k39[colour - 1];
    case 41: return k41[colour - 1];
    default: return nullptr;
    }
}

namespace {

void showColour(engine::Node* sprite, int kind, int colour) {
    // Null means there is no picture for this colour, and the frame already on the sprite stays.
    if (const char* frame = colourChangeSprite(kind, colour)) looks::setFrame(sprite, frame);
}

}  // namespace

// ---- type 34 -----------------------------------------------------------------------------------

ColorChangeBubbleKind34* ColorChangeBubbleKind34::create(BubbleColors colour) {
    ColorChangeBubbleKind34* bubble = create();
    if (!bubble) return nullptr;
    bubble->colourValue = colour;
    // The plain create() knew no colour yet, so the look needs this redraw once the field is set.
    bubble->refreshView();
    return bubble;
}

bool ColorChangeBubbleKind34::init() {
    if (!Bubble::init()) return false;
    type = 34;
    buildLook(3071, 0, 0, false);
    // The sprite is searched under viewRoot, so buildLook() has to come first.
    colourSprite = looks::partByEntry(viewRoot, 1253);
    return true;
}

void ColorChangeBubbleKind34::refreshView() {
    Bubble::refreshView();
    showColour(colourSprite, 34, toInt(colourValue));
}

void ColorChangeBubbleKind34::change(BubbleColors colour) {
    // The field is written before the redraw because refreshView() takes the colour from it, not
    // from an argument.
    colourValue = colour;
    refreshView();
    playSoundEffect("kvx_hom_party");
}

// ---- type 39 -----------------------------------------------------------------------------------

ColorChangeBubbleKind39* ColorChangeBubbleKind39::create(BubbleColors colour) {
    ColorChangeBubbleKind39* bubble = create();
    if (!bubble) return nullptr;
    bubble->ownColour = colour;
    bubble->refreshView();
    return bubble;
}

bool ColorChangeBubbleKind39::init() {
    if (!Bubble::init()) return false;
    type = 39;
    buildLook(3088, 0, 100, true);
    colourSprite = looks::partByEntry(viewRoot, 1253);
    const std::string prefix = layoutName(1706);
    // The parts are named by the prefix and a number from 1 to 6, so marks[0] belongs to colour 1.
    // A part that is not found leaves a null, which refreshView() skips.
    for (int i = 0; i < 6; ++i) marks[i] = looks::partByName(viewRoot, prefix + std::to_string(i + 1));
    return true;
}

void ColorChangeBubbleKind39::refreshView() {
    Bubble::refreshView();
    const int c = toInt(ownColour);
    // Colour 4 shows marks[3] and hides the other five. A colour outside 1..6 hides all six, while
    // the sprite keeps its last picture.
    for (int i = 0; i < 6; ++i)
        if (marks[i]) marks[i]->setVisible(i + 1 == c);
    showColour(colourSprite, 39, c);
}

void ColorChangeBubbleKind39::change(BubbleColors colour) {
    ownColour = colour;
    refreshView();
    playSoundEffect("kvx_fri_angle");
}

// ---- type 41 -----------------------------------------------------------------------------------

ColourPadBubble* ColourPadBubble::create(BubbleColors colour) {
    ColourPadBubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->padColour = toInt(colour);
    bubble->refreshView();
    return bubble;
}

bool ColourPadBubble::init() {
    if (!Bubble::init()) return false;
    type = 41;
    buildLook(3094, 0, 196, true);
    // The search is nested: the sprite is looked for inside the part at entry 177, not from the
    // root as in the other two kinds.
    colourSprite = looks::partByEntry(looks::partByEntry(viewRoot, 177), 1253);
    return true;
}

void ColourPadBubble::refreshView() {
    Bubble::refreshView();
    showColour(colourSprite, 41, padColour);
}

}  // namespace game
