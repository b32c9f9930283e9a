// Bytes as the jigsaw event's stored record, end time and arrival mark. Lines of the input go
// to the keys in turn. Whatever the keys hold, the record reads as at least 21 slots with real counts, a face
// of 0..5 and 0..16 pieces; tickets become dice without a loss; a throw either changes nothing
// or spends exactly one die and adds at most one piece at a real place; a reset leaves exactly
// 21 slots with the guide's step.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/StoredKeysInput.h"
#include "game/events/jigsaw/JigsawRules.h"

using namespace game;

namespace {

using Rules = JigsawRules;

constexpr int kLevel = 40;

const char* const kKeys[] = {Rules::kConfigKey, Rules::kEndTimeKey, Rules::kShownKey};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkRecord() {
    check(Rules::config().size() >= static_cast<size_t>(Rules::kConfigSize));
    check(Rules::ticketCount() >= 0 && Rules::diceCount() >= 0);
    check(Rules::lastFace() >= 0 && Rules::lastFace() < Rules::kFaces);
    check(Rules::collectedPieceCount() >= 0 && Rules::collectedPieceCount() <= Rules::kPieces);
    check(Rules::shownDice() >= Rules::diceCount());
    const int face = Rules::rewardIndex();
    check(face == Rules::kNoFace || (face >= 0 && face < Rules::kFaces));
}

void checkThrow(const uint8_t* data, size_t size) {
    const int dice = Rules::diceCount();
    const int pieces = Rules::collectedPieceCount();
    size_t next = 0;
    const Rules::Throw thrown = Rules::throwDie([&] {
        const int value = next < size ? static_cast<int8_t>(data[next]) * 7919 : 0;
        ++next;
        return value;
    });
    if (!thrown.thrown()) {
        check(dice == 0 && next == 0);
        return;
    }
    check(Rules::diceCount() == dice - 1);
    check(thrown.face >= 0 && thrown.face < Rules::kFaces);
    check(Rules::lastFace() == thrown.face);
    const int added = Rules::collectedPieceCount() - pieces;
    check(added == (thrown.piece == Rules::kNoPiece ? 0 : 1));
    check(thrown.piece == Rules::kNoPiece || Rules::hasPiece(thrown.piece));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::storeLines(data, size, kKeys, kLevel);
    Rules::resetStatics();
    checkRecord();
    // Once shown, the run's arrival is not due again, whatever the stored end and mark held.
    if (Rules::shouldShow()) Rules::markShown();
    check(!Rules::shouldShow());
    const int64_t wholeDice = static_cast<int64_t>(Rules::diceCount()) + Rules::ticketCount() / Rules::kTicketsPerExchange * 2;
    Rules::exchangeTickets();
    check(Rules::ticketCount() < Rules::kTicketsPerExchange || Rules::diceCount() == INT32_MAX);
    check(Rules::diceCount() == (wholeDice > INT32_MAX ? INT32_MAX : wholeDice));
    checkRecord();
    checkThrow(data, size);
    checkRecord();
    Rules::creditLevelTickets(kLevel, size > 0 ? data[0] % 4 : 0);
    checkRecord();
    const int step = Rules::guideStep();
    Rules::reset();
    check(Rules::config().size() == static_cast<size_t>(Rules::kConfigSize));
    check(Rules::guideStep() == step && Rules::diceCount() == Rules::kDiceAfterReset);
    return 0;
}
