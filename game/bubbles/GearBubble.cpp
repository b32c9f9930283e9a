/*
 * Shows a gear whose connectors, teeth and centre depend on which of its six neighbours are gears.
 * refreshView packs the neighbours and asks lookFor for a Look, which comes from the kRows table,
 * and then switches the nodes found by init. rotateStep turns the centres and hands the tooth
 * nodes on by one slot, so toothNodes[i] means whichever tooth stands at place i now. The underlay
 * may hang on a board node, in which case update and the destructor look after it.
 */
#include "game/bubbles/GearBubble.h"

#include <initializer_list>
#include <utility>

#include "engine/actions/Actions.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BubbleLooks.h"

namespace game {

namespace {

// One bit for each neighbour, so a whole set fits in an int and can be compared in one step: left
// and right together are 3.
enum : int { L = 1, R = 2, UL = 4, UR = 8, LL = 16, LR = 32 };

using Ranges = std::initializer_list<std::pair<int, int>>;

// Ranges include both ends: {4, 7} marks 4, 5, 6 and 7, and {8, 8} marks a single node.
struct LookRow {
    int neighbours;
    Ranges connectors;
    Ranges teeth;
};

// The look for direction 1 by the gear neighbours; every other set shows no connector and no
// tooth. Three-neighbour sets that look like a pair are mapped below.
const LookRow kRows[] = {
    {0, {{0, 11}}, {{0, 17}}},
    {L, {{0, 4}}, {{0, 10}}},
    {R, {{0, 0}, {4, 7}}, {{0, 1}, {9, 17}}},
    {UL, {{2, 5}, {8, 8}, {10, 10}}, {{3, 13}}},
    {UR, {{3, 6}, {9, 9}, {11, 11}}, {{6, 16}}},
    {LL, {{0, 2}, {7, 7}, {9, 9}, {11, 11}}, {{0, 7}, {15, 17}}},
    {LR, {{0, 1}, {6, 8}, {10, 10}}, {{0, 4}, {12, 17}}},
    {L | R, {{0, 0}, {4, 4}}, {{0, 1}, {9, 10}}},
    {L | UL, {{2, 4}, {8, 8}}, {{3, 10}}},
    {L | UR, {{3, 4}, {9, 9}}, {{6, 10}}},
    {L | LL, {{0, 2}, {9, 9}}, {{0, 7}}},
    {L | LR, {{0, 1}, {8, 8}}, {{0, 4}}},
    {R | UL, {{4, 5}, {10, 10}}, {{9, 13}}},
    {R | UR, {{4, 6}, {11, 11}}, {{9, 16}}},
    {R | LL, {{0, 0}, {7, 7}, {11, 11}}, {{0, 1}, {15, 17}}},
    {R | LR, {{0, 0}, {6, 7}, {10, 10}}, {{1, 2}, {12, 17}}},
    {UL | UR, {{3, 5}, {9, 10}}, {{6, 13}}},
    {UL | LL, {{2, 2}, {8, 9}}, {{3, 7}}},
    {UL | LR, {{8, 8}, {10, 10}}, {{3, 4}, {12, 13}}},
    {UR | LL, {{9, 9}, {11, 11}}, {{6, 7}, {15, 16}}},
    {UR | LR, {{6, 6}, {10, 11}}, {{12, 16}}},
    {LL | LR, {{0, 1}, {7, 8}, {11, 11}}, {{0, 4}, {15, 17}}},
};

// Three neighbours in a row around the gear look like their outer two, with the middle one
// dropped: right, lower right and lower left become right and lower left.
const std::pair<int, int> kTriples[] = {
    {R | LL | LR, R | LL}, {R | UR | LR, UR | LR}, {R | UL | UR, R | UL},
    {L | LL | LR, L | LR}, {L | UL | LL, UL | LL}, {L | UL | UR, L | UR},
};

void mark(bool* flags, int count, Ranges ranges, int shift) {
    // The end is cut at count before the shift, and the modulo wraps the shifted index, so a mark
    // moved past the last node lands on node 0.
    for (const auto& [from, to] : ranges)
        for (int i = from; i <= to && i < count; ++i) flags[(i + shift) % count] = true;
}

}  // namespace

GearBubble::Look GearBubble::lookFor(const Neighbours& n, int direction) {
    int key = (n.left ? L : 0) | (n.right ? R : 0) | (n.upperLeft ? UL : 0) | (n.upperRight ? UR : 0) |
              (n.lowerLeft ? LL : 0) | (n.lowerRight ? LR : 0);
    // One pass is enough: the results have two bits and the keys three, so a mapped key cannot
    // match again. Sets that are neither mapped nor in kRows leave the connectors and teeth
    // unmarked, but still get a centre.
    for (const auto& [triple, pair] : kTriples)
        if (key == triple) key = pair;
    Look look;
    // Neighbours facing each other across the gear use centre 2 whatever the direction; otherwise
    // the centre is 0 for direction -1 and 1 for direction 1.
    const bool opposite = key == (L | R) || key == (UL | LR) || key == (UR | LL);
    look.centre = opposite ? 2 : (direction == -1 ? 0 : 1);
    for (const LookRow& row : kRows) {
        if (row.neighbours != key) continue;
        mark(look.connectors, kConnectors, row.connectors, 0);
        // For direction -1 the teeth are the row's moved on by one: a single left neighbour marks
        // 1 to 11 instead of 0 to 10. Right with lower right is the exception and has its own
        // ranges. Connectors are not shifted.
        if (direction == -1 && key == (R | LR)) mark(look.teeth, kTeeth, {{0, 2}, {13, 17}}, 0);
        else mark(look.teeth, kTeeth, row.teeth, direction == -1 ? 1 : 0);
    }
    return look;
}

GearBubble* GearBubble::create(int direction) {
    GearBubble* gear = create();
    if (gear) gear->direction = direction < 0 ? -1 : 1;
    return gear;
}

bool GearBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kGear;
    buildLook(3076, 0, 0, false);
    const std::string connector = layoutName(112);
    const std::string tooth = layoutName(3079);
    const std::string centre = layoutName(3080);
    for (int i = 0; i < kConnectors; ++i) connectorNodes[i] = looks::partByName(viewRoot, connector + std::to_string(i));
    for (int i = 0; i < kTeeth; ++i) {
        toothNodes[i] = looks::partByName(viewRoot, tooth + std::to_string(i));
        if (!toothNodes[i]) continue;
        // Rotation and position are recorded for the place, not for the tooth. They stay fixed
        // while rotateStep passes the nodes around, and give it exact targets.
        toothRotations[i] = static_cast<int>(toothNodes[i]->getRotation());
        toothPositions[i] = toothNodes[i]->getPosition();
    }
    for (int i = 0; i < kCentres; ++i) centreNodes[i] = looks::partByName(viewRoot, centre + std::to_string(i));
    underlayNode.reset();
    angle = 0;
    return true;
}

GearBubble::~GearBubble() {
    // An underlay on a board node is not the gear's child and has to be taken down here.
    if (underlayNode && underlayNode->getParent() && underlayNode->getParent() != this) underlayNode->removeFromParent();
}

void GearBubble::attachUnderlay(engine::Node* boardNode) {
    // A second call changes nothing. If loading fails the pointer stays null, and a later call
    // tries again.
    if (underlayNode) return;
    underlayNode = looks::loadLayout(3081);
    if (!underlayNode) return;
    if (boardNode) {
        // Scale is copied once, when the underlay is attached; update follows the position alone.
        underlayNode->setScale(getScaleX(), getScaleY());
        underlayNode->setPosition(getPosition());
        boardNode->addChild(underlayNode.get());
    } else {
        addChild(underlayNode.get(), -1);
    }
}

void GearBubble::update(float dt) {
    Bubble::update(dt);
    if (underlayNode && underlayNode->getParent() != this) underlayNode->setPosition(getPosition());
}

void GearBubble::refreshView(bool left, bool right, bool upperLeft, bool upperRight, bool lowerLeft,
                             bool lowerRight) {
    Bubble::refreshView();
    const Look look = lookFor({left, right, upperLeft, upperRight, lowerLeft, lowerRight}, direction);
    for (int i = 0; i < kConnectors; ++i)
        if (connectorNodes[i]) connectorNodes[i]->setVisible(look.connectors[i]);
    for (int i = 0; i < kTeeth; ++i)
        if (toothNodes[i]) toothNodes[i]->setVisible(look.teeth[i]);
    for (int i = 0; i < kCentres; ++i)
        if (centreNodes[i]) centreNodes[i]->setVisible(look.centre == i);
}

void GearBubble::rotateStep() {
    // The remainder keeps the sign: direction 1 goes 60, 120 and so on, back to 0 after 300, while
    // direction -1 goes through -60 to -300.
    angle = (angle + direction * 60) % 360;
    for (engine::Node* centre : centreNodes)
        if (centre) centre->runAction(engine::RotateTo::create(0.33, static_cast<float>(angle)));

    // Nodes and visibility are copied first, because the loop below overwrites toothNodes while
    // later slots still need the old entries.
    bool wasVisible[kTeeth];
    engine::Node* old[kTeeth];
    for (int i = 0; i < kTeeth; ++i) {
        old[i] = toothNodes[i];
        wasVisible[i] = toothNodes[i] && toothNodes[i]->isVisible();
    }
    for (int i = 0; i < kTeeth; ++i) {
        // Slot i takes the tooth from one step back against the turn. For direction 1 slot 0 would
        // ask for -1; adding kTeeth before the second modulo makes that the last slot.
        const int from = ((i - direction) % kTeeth + kTeeth) % kTeeth;
        toothNodes[i] = old[from];
        engine::Node* node = toothNodes[i];
        if (!node) continue;
        const bool visible = wasVisible[from];
        node->runAction(engine::Spawn::create(
            engine::RotateTo::create(0.33, static_cast<float>(toothRotations[i])),
            engine::MoveTo::create(0.33, toothPositions[i]),
            engine::CallFuncN::create([visible](engine::Node* n) { n->setVisible(visible); })));
    }
}

}  // namespace game
