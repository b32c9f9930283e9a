#pragma once
// The jigsaw event's run, its stored record and its rules, on the stored values alone (no layer
// on screen).
//
// Stored: the scheduler's end time "jigsaw_endtime" and the record "jigsaw_config", 21 integers
// joined by "*": tickets, dice, the last thrown face, sixteen piece flags, the convert note of
// this run and the guide's step. The record is read afresh on every call through the safe list
// reader, so a damaged text reads as a record of real counts; extra stored values are kept.
//
// A throw is decided when the player taps and stored in one batch with everything it pays: the
// spent die, the face, the face's booster or coins, or the new piece with the milestone reward
// it completes. The die's roll and the popups after it only show the stored outcome, so a close
// or a kill mid-roll neither loses the reward nor pays it twice.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/base/GameItem.h"
#include "game/base/TimedRun.h"

namespace game {

class JigsawRules : public TimedRun<JigsawRules> {
public:
    static constexpr const char* kEndTimeKey = "jigsaw_endtime";
    static constexpr const char* kConfigKey = "jigsaw_config";
    // The end of the run whose arrival the lobby has shown.
    static constexpr const char* kShownKey = "jigsaw_shown_end";
    static constexpr int kRunSeconds = 86400;
    static constexpr int kStartLevel = 31;
    static constexpr int kCooldownSeconds = 432000;

    // Slots of the record.
    static constexpr int kTicketsSlot = 0;
    static constexpr int kDiceSlot = 1;
    static constexpr int kLastFaceSlot = 2;
    static constexpr int kFirstPieceSlot = 3;
    static constexpr int kConvertShownSlot = 19;
    static constexpr int kGuideStepSlot = 20;
    static constexpr int kConfigSize = 21;

    static constexpr int kFaces = 6;
    static constexpr int kPieces = 16;
    static constexpr int kDiceAfterReset = 2;
    // Every full ten tickets become two dice when the layer opens.
    static constexpr int kTicketsPerExchange = 10;
    static constexpr int kDicePerExchange = 2;
    static constexpr int kFaceCoins = 2000;
    // The face a full picture's piece face pays as (its coins).
    static constexpr int kCoinsFace = 1;
    // No throw since the layer opened.
    static constexpr int kNoFace = -1;
    static constexpr int kNoPiece = -1;

    struct Face {
        GameItem item = GameItem::coins;
        int amount = 0;
        // The flat die's picture of the face, and the 3-D die's rotation that shows it on top.
        const char* flatPicture = "";
        engine::Vec3 rotation;
    };
    using Rewards = std::vector<std::pair<GameItem, int>>;

    // What a throw opens after the settle: the reward popup (booster, coins or a piece) or,
    // once a run, the convert popup of a piece face on a full picture.
    enum class ThrowOutcome { none, reward, convert };
    struct Throw {
        ThrowOutcome outcome = ThrowOutcome::none;
        // The face the die landed on, and the one whose reward is shown (the coins face when a
        // piece face met a full picture).
        int face = kNoFace;
        int shownFace = kNoFace;
        GameItem item = GameItem::coins;
        int amount = 0;
        // The piece added (kNoPiece for none), the pieces collected after it, and the milestone
        // reward it completed (empty for none).
        int piece = kNoPiece;
        int piecesAfter = 0;
        Rewards milestone;
        bool thrown() const { return outcome != ThrowOutcome::none; }
    };
    // The last won level's tickets in this process (the level-complete strip shows them).
    struct Credit {
        bool made = false;
        int before = 0;
        int added = 0;
        int after = 0;
        int dice = 0;
    };

    // The face table, `face` clamped to 0..5.
    static const Face& face(int face);
    // The milestone reward of reaching `pieces` collected pieces (5, 11 and 16); empty otherwise.
    static const Rewards& milestoneReward(int pieces);

    // The whole record: at least 21 slots, each as stored.
    static std::vector<int> config();
    static void saveConfig(const std::vector<int>& values);
    // A new run (the scheduler calls it): exactly 21 slots, two dice, the guide's step kept.
    static void reset();
    // The lobby opens the event by itself once a run, on the first visit while it runs: a new
    // event introduces itself, but does not come back at every lobby visit of its day.
    static bool shouldShow();
    static void markShown();

    static int ticketCount();
    static void changeTickets(int n);
    static int diceCount();
    static void addDice(int n);
    // Dice the lobby and the level-complete strip show: the held ones and those the waiting
    // tickets will give, two per full ten, so the badge promises what the opening gives.
    static int shownDice();
    static int lastFace();
    static void setLastFace(int face);
    static bool hasPiece(int piece);
    static void setPiece(int piece, bool on);
    static int collectedPieceCount();
    static bool isConvertShown();
    static void setConvertShown(bool shown);
    static int guideStep();
    static void setGuideStep(int step);

    // The face of the current throw since the layer opened: kNoFace or 0..5.
    static int rewardIndex();
    static void setRewardIndex(int face);
    static const Throw& lastThrow();

    // At the layer's opening: every full ten tickets become two dice, in one batch.
    static void exchangeTickets();
    // Spends a die and stores the face, its reward and the convert note in one batch; nothing
    // changes without a die. `draw` gives the random numbers (the shared pool in the game).
    static Throw throwDie(const std::function<int()>& draw);

    // A won level, inside the win's batch: its stars become tickets while the run lasts.
    static void creditLevelTickets(int level, int stars);
    static const Credit& lastCredit();
    static void forgetCredit();
    // The process statics (current face, last throw, last credit) back to their start.
    static void resetStatics();
};

}  // namespace game
