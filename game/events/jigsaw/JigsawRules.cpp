/*
 * Keeps the event's state as one list of integers that is loaded, changed and saved whole, and
 * decides throws on it. A throw works on a single loaded copy: it spends the die, picks the face
 * and piece, then saves the copy and grants the reward inside one batch. The current face, the
 * last throw and the last ticket credit live in process variables for the layers to read and do
 * not survive a restart. Tickets arrive with won levels and turn into dice when exchangeTickets
 * runs.
 */
#include "game/events/jigsaw/JigsawRules.h"

#include <algorithm>
#include <cstddef>

#include "engine/services/SettingsStore.h"
#include "game/base/BoundedDraw.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

using Rules = JigsawRules;

// The row number is the face number that is drawn and stored, so reordering rows changes what a
// saved last face shows. Row kCoinsFace must stay the coins row, because a full picture is paid
// through it. Two of the six rows are pieces, differing in picture and rotation.
const std::array<Rules::Face, Rules::kFaces> kFaceTable{{
    {GameItem::preLevelBoosterD, 1, "exam/from/defer/cons_operation.png", {0, 0, 0}},
    {GameItem::coins, Rules::kFaceCoins, "exam/from/defer/cons_two_phase.png", {0, 90, 0}},
    {GameItem::preLevelBoosterA, 1, "exam/from/defer/cons_harvard.png", {0, 180, 0}},
    {GameItem::preLevelBoosterB, 1, "exam/from/defer/cons_work.png", {0, 270, 0}},
    {GameItem::jigsawPiece, 1, "exam/from/defer/cons_unchecked.png", {0, 0, 270}},
    {GameItem::jigsawPiece, 1, "exam/from/defer/cons_unmanaged.png", {0, 0, 90}},
}};

int rewardFace = Rules::kNoFace;
Rules::Throw lastThrowMade;
Rules::Credit credit;

size_t slot(int index) { return static_cast<size_t>(index); }

int readSlot(int index) { return Rules::config()[slot(index)]; }

// Loads, changes and saves the whole record. A caller that holds an older copy across this call
// and saves it afterwards would undo the change.
void writeSlot(int index, int value) {
    std::vector<int> values = Rules::config();
    values[slot(index)] = value;
    Rules::saveConfig(values);
}

// The range check protects the neighbouring slots: piece 16 would land on slot 3 + 16 = 19, the
// convert note.
bool isPiece(int piece) { return piece >= 0 && piece < Rules::kPieces; }

// The first missing piece counting on from `start`; kNoPiece on a full picture.
int firstMissingPiece(const std::vector<int>& values, int start) {
    for (int i = 0; i < Rules::kPieces; ++i) {
        // Wraps past the last piece: from start 14 with 14, 15 and 0 collected, it tries 14, 15, 0
        // and returns 1.
        const int piece = (start + i) % Rules::kPieces;
        if (values[slot(Rules::kFirstPieceSlot + piece)] == 0) return piece;
    }
    return Rules::kNoPiece;
}

int countPieces(const std::vector<int>& values) {
    const auto first = values.begin() + Rules::kFirstPieceSlot;
    return static_cast<int>(std::count_if(first, first + Rules::kPieces, [](int flag) { return flag != 0; }));
}

void grant(GameItem item, int amount) { ItemInventory::addItem(item, amount); }

}  // namespace

// Clamping means kNoFace (-1) reads as face 0 instead of indexing outside the table.
const JigsawRules::Face& JigsawRules::face(int face) { return kFaceTable[slot(std::clamp(face, 0, kFaces - 1))]; }

const JigsawRules::Rewards& JigsawRules::milestoneReward(int pieces) {
    static const Rewards none;
    static const Rewards fifth{{GameItem::undo, 2}, {GameItem::plusFiveBubbles, 1}};
    static const Rewards eleventh{{GameItem::wildBubble, 1}, {GameItem::undo, 3}, {GameItem::preLevelBoosterC, 1}};
    static const Rewards whole{{GameItem::wildBubble, 2}, {GameItem::plusFiveBubbles, 2}, {GameItem::preLevelBoosterC, 1}};
    // Matches exact counts, so 6 pieces give nothing. No milestone can be jumped over by throws,
    // as each adds at most one piece.
    switch (pieces) {
        case 5: return fifth;
        case 11: return eleventh;
        case kPieces: return whole;
        default: return none;
    }
}

std::vector<int> JigsawRules::config() { return loadConfigList(kConfigKey, kConfigSize); }

void JigsawRules::saveConfig(const std::vector<int>& values) { saveConfigList(kConfigKey, values); }

void JigsawRules::reset() {
    // Read before the save below, which replaces the whole record with zeros and would lose the
    // step.
    const int step = guideStep();
    std::vector<int> values(slot(kConfigSize), 0);
    values[slot(kDiceSlot)] = kDiceAfterReset;
    values[slot(kGuideStepSlot)] = step;
    saveConfig(values);
}

bool JigsawRules::shouldShow() {
    // The run's end time identifies the run: once markShown has stored it, this stays false until
    // a run with another end begins.
    return remainingSeconds() >= 1 && getStoredInt(kShownKey, 0) != runEnd.value();
}

void JigsawRules::markShown() { setStoredInt(kShownKey, runEnd.value()); }

int JigsawRules::ticketCount() { return std::max(readSlot(kTicketsSlot), 0); }
void JigsawRules::changeTickets(int n) { writeSlot(kTicketsSlot, flooredSum(ticketCount(), n)); }
int JigsawRules::diceCount() { return std::max(readSlot(kDiceSlot), 0); }
void JigsawRules::addDice(int n) { writeSlot(kDiceSlot, flooredSum(diceCount(), n)); }

int JigsawRules::shownDice() {
    // Must use the same arithmetic as exchangeTickets: 3 dice and 37 tickets show as 3 + 3 * 2 =
    // 9. The product is formed in 64 bits so that it cannot overflow an int.
    return flooredSum(diceCount(), static_cast<int64_t>(ticketCount() / kTicketsPerExchange) * kDicePerExchange);
}

int JigsawRules::lastFace() { return std::clamp(readSlot(kLastFaceSlot), 0, kFaces - 1); }

void JigsawRules::setLastFace(int face) {
    std::vector<int> values = config();
    if (face >= 0 && face < kFaces) values[slot(kLastFaceSlot)] = face;
    saveConfig(values);
}

bool JigsawRules::hasPiece(int piece) { return isPiece(piece) && readSlot(kFirstPieceSlot + piece) != 0; }

void JigsawRules::setPiece(int piece, bool on) {
    std::vector<int> values = config();
    if (isPiece(piece)) values[slot(kFirstPieceSlot + piece)] = on ? 1 : 0;
    saveConfig(values);
}

int JigsawRules::collectedPieceCount() { return countPieces(config()); }
bool JigsawRules::isConvertShown() { return readSlot(kConvertShownSlot) != 0; }
void JigsawRules::setConvertShown(bool shown) { writeSlot(kConvertShownSlot, shown ? 1 : 0); }
int JigsawRules::guideStep() { return readSlot(kGuideStepSlot); }
void JigsawRules::setGuideStep(int step) { writeSlot(kGuideStepSlot, step); }

int JigsawRules::rewardIndex() { return rewardFace; }

void JigsawRules::setRewardIndex(int face) { rewardFace = face >= 0 && face < kFaces ? face : kNoFace; }

const JigsawRules::Throw& JigsawRules::lastThrow() { return lastThrowMade; }

void JigsawRules::exchangeTickets() {
    const int tickets = ticketCount();
    if (tickets < kTicketsPerExchange) return;
    const int exchanges = tickets / kTicketsPerExchange;
    std::vector<int> values = config();
    // With 37 tickets and 3 dice, three exchanges give 9 dice and leave 7 tickets. Both slots
    // change in one save, so no stored state has the dice added and the tickets still there.
    values[slot(kDiceSlot)] = flooredSum(diceCount(), static_cast<int64_t>(exchanges) * kDicePerExchange);
    values[slot(kTicketsSlot)] = tickets % kTicketsPerExchange;
    saveConfig(values);
}

JigsawRules::Throw JigsawRules::throwDie(const std::function<int()>& draw) {
    Throw result;
    std::vector<int> values = config();
    const int dice = std::max(values[slot(kDiceSlot)], 0);
    // A throw with no die left pays nothing: the button may still be reached while the dice box
    // plays its last frames.
    if (dice < 1) return result;
    result.face = drawBelow(draw, kFaces);
    result.shownFace = result.face;
    values[slot(kDiceSlot)] = dice - 1;
    values[slot(kLastFaceSlot)] = result.face;

    result.outcome = ThrowOutcome::reward;
    const Face& landed = face(result.face);
    result.piecesAfter = countPieces(values);
    if (landed.item == GameItem::jigsawPiece) {
        // The second draw picks where the search starts, and it is made just for a piece face. Any
        // missing piece can come up, and a duplicate cannot.
        result.piece = firstMissingPiece(values, drawBelow(draw, kPieces));
        if (result.piece == kNoPiece) {
            // A full picture takes no seventeenth piece: the face pays the coins face's coins,
            // announced once a run by the convert popup.
            if (values[slot(kConvertShownSlot)] == 0) result.outcome = ThrowOutcome::convert;
            // Set on every piece face that meets a full picture, but the outcome is convert just
            // the first time; later ones stay a reward that pays 2000 coins.
            values[slot(kConvertShownSlot)] = 1;
            result.shownFace = kCoinsFace;
        } else {
            values[slot(kFirstPieceSlot + result.piece)] = 1;
            result.piecesAfter += 1;
            // Looked up after the new piece is counted: the fifth piece makes piecesAfter 5 and
            // brings 2 undo and 1 plusFiveBubbles.
            result.milestone = milestoneReward(result.piecesAfter);
        }
    }
    // Pays by the shown face, not the landed one; they differ when a piece face has become the
    // coins face.
    const Face& paid = face(result.shownFace);
    result.item = paid.item;
    result.amount = paid.amount;

    // Opened before the first write and alive until the return, so the record and the grants below
    // belong to the same batch.
    engine::SettingsStore::Batch batch;
    saveConfig(values);
    // A piece is already in the record as its flag, so it is not granted as an item.
    if (result.item != GameItem::jigsawPiece) grant(result.item, result.amount);
    for (const auto& [item, amount] : result.milestone) grant(item, amount);
    setRewardIndex(result.shownFace);
    lastThrowMade = result;
    return result;
}

void JigsawRules::creditLevelTickets(int /*level*/, int stars) {
    // Cleared before the time check, so a win after the run's end does not leave an earlier win's
    // credit to be shown.
    credit = Credit{};
    if (remainingSeconds() < 1) return;
    credit.made = true;
    credit.before = ticketCount();
    credit.added = std::max(stars, 0);
    credit.after = flooredSum(credit.before, credit.added);
    credit.dice = diceCount();
    // Full tens are not exchanged here: 8 tickets and 3 stars are stored as 11.
    writeSlot(kTicketsSlot, credit.after);
}

const JigsawRules::Credit& JigsawRules::lastCredit() { return credit; }

void JigsawRules::forgetCredit() { credit = Credit{}; }

void JigsawRules::resetStatics() {
    rewardFace = kNoFace;
    lastThrowMade = Throw{};
    forgetCredit();
}

}  // namespace game
