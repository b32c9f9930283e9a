#pragma once
// The board journey's run, its stored record and every rule of it, on the stored values alone
// (no layer on screen).
//
// Stored: the scheduler's end time "asiajourney_endtime" and the record "asiajourney_config",
// 32 integers joined by "*" (the slots below). The record is read afresh through the safe list
// reader on every call, so a short, long or malformed text reads as a record of real counts:
// missing slots are 0, extra stored values are kept, the path index is clamped to the path and
// counts never read negative.
//
// Every outcome is decided when the player acts and stored in one batch with everything it
// pays: a throw on the map stores the spent die, the face, the traveller's last point (after a
// balloon too), the task progress of every step, and the arrival's coins or chest reward; a
// throw in a building stores its progress with the completion coins and the hour's bonus; a
// claimed task stores its count, its dice and the next task together; the landmark's reward is
// paid in the batch that starts the next lap. The layers only show the stored outcome (walks,
// flights, popups), so a close or a kill mid-animation neither loses a reward nor pays it twice.
//
// Boost ends are clock values of slots 5 and 6, added to in 64 bits and saturated, and a boost
// reads as running while up to kLongestBoostSeconds are left, so any stack a player can buy
// counts as running and a clock set far back reads as no boost rather than a huge one.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/TimedRun.h"

namespace game {

// The kinds of the rolling task (slot 17).
enum class BoardJourneyTaskType : int {
    moveSteps = 0,
    throwDice = 1,
    scorePoints = 2,
    collectCoins = 3,
    openChests = 4
};

// The kind of a path point, read from the map layout's custom property.
struct BoardJourneyPointKind {
    static constexpr int start = -1;
    static constexpr int plain = 0;  // pays coins while the extra-coins boost runs
    static constexpr int coins = 1;
    static constexpr int chest = 2;
    static constexpr int firstBuilding = 3;  // building 0 ...
    static constexpr int lastBuilding = 9;   // ... building 6
    static constexpr int landmark = 10;      // building 7, the last point only
};

class BoardJourneyRules : public TimedRun<BoardJourneyRules> {
public:
    // --- run ----------------------------------------------------------------------------------
    static constexpr const char* kEndTimeKey = "asiajourney_endtime";
    static constexpr const char* kConfigKey = "asiajourney_config";
    static constexpr int kRunSeconds = 432000;
    static constexpr int kStartLevel = 31;
    static constexpr int kCooldownSeconds = 432000;
    // The lobby opens the map by itself at most once in this many seconds.
    static constexpr int kShowPauseSeconds = 1201;

    // --- slots of the record ------------------------------------------------------------------
    static constexpr int kTicketsSlot = 0;
    static constexpr int kDiceSlot = 1;
    static constexpr int kLastFaceSlot = 2;
    static constexpr int kMapGuideSlot = 3;
    static constexpr int kPathIndexSlot = 4;
    static constexpr int kExtraCoinsEndSlot = 5;
    static constexpr int kSuperDiceEndSlot = 6;
    static constexpr int kFirstProgressSlot = 7;  // buildings 0..7, 7 the landmark
    static constexpr int kBonusCoinsSlot = 15;
    static constexpr int kTaskEndSlot = 16;
    static constexpr int kTaskTypeSlot = 17;
    static constexpr int kTaskTargetSlot = 18;
    static constexpr int kTaskProgressSlot = 19;
    static constexpr int kTasksClaimedSlot = 20;
    static constexpr int kFirstRewardHourSlot = 21;  // buildings 0..7
    static constexpr int kTaskGuideSlot = 29;
    static constexpr int kBalloonGuideSlot = 30;
    static constexpr int kShownSlot = 31;
    static constexpr int kConfigSize = 32;

    // --- path, die and buildings --------------------------------------------------------------
    static constexpr int kPathPoints = 376;
    static constexpr int kLandmarkIndex = 375;
    static constexpr int kFaces = 8;
    static constexpr std::array<int, kFaces> kDiceSides = {1, 2, 3, 4, 5, 6, 10, 20};
    static constexpr std::array<int, kFaces> kSuperDiceSides = {2, 4, 6, 8, 10, 12, 20, 40};
    // The face slot 2 holds after a reset (the die's picture before the first throw).
    static constexpr int kResetFace = 7;
    static constexpr int kDiceAfterReset = 2;
    static constexpr int kTicketsPerExchange = 12;
    static constexpr int kDicePerExchange = 3;
    static constexpr int kBuildings = 7;  // on the path; the landmark is building 7
    static constexpr int kLandmarkBuilding = 7;
    static constexpr int kBuildingGoal = 60;
    static constexpr int kLandmarkGoal = 100;
    static constexpr int kRewardHourSeconds = 3600;
    static constexpr int kLandmarkCoins = 100000;
    // A coin point's (and a boosted plain point's) award: kPathCoinsBase + (draw % 2) * base.
    static constexpr int kPathCoinsBase = 1000;

    // --- boosts and tasks ---------------------------------------------------------------------
    static constexpr int kBoostStepSeconds = 1800;
    // Both boosts read as running while 1..kLongestBoostSeconds are left (thirty days).
    static constexpr int kLongestBoostSeconds = 30 * 86400;
    static constexpr int kTaskSeconds = 100800;
    static constexpr int kTaskDice = 3;
    // The first claims of a run also give a plus-five.
    static constexpr int kBonusClaims = 3;
    static constexpr int kChestSlots = 9;
    // A drawn balloon that would carry no further than this becomes one of the first slots.
    static constexpr int kShortestBalloon = 9;
    static constexpr int kBalloonReach = 30;
    static constexpr int kLastBalloonStart = 315;

    using PathKinds = std::array<int, kPathPoints>;
    using Draw = std::function<int()>;

    // --- the path -----------------------------------------------------------------------------
    // A point's kind from its custom property: leading integer; 0 for text outside 0..9, for
    // the start point it is start and for the last point always landmark, so a damaged layout
    // still ends every move on the path.
    static int pointKindOf(const std::string& property, int index);
    // The path of a layout's properties (index 0 the start point); missing points are plain.
    static PathKinds pathKinds(const std::vector<std::string>& properties);
    static bool isBuildingKind(int kind) { return kind >= BoardJourneyPointKind::firstBuilding; }

    // A move of n points from p: it ends on the first building or the landmark ahead.
    struct MovePlan {
        int from = 0;
        int to = 0;
        int jumps = 0;
        int slides = 0;
        float slideSeconds = 0.3f;
        int steps() const { return to - from; }
    };
    static MovePlan planMove(const PathKinds& kinds, int from, int n);
    // How many points a balloon carries from p (0 near the end or with a building ahead).
    static int balloonSteps(const PathKinds& kinds, int p);

    // --- the record ---------------------------------------------------------------------------
    static std::vector<int> config();
    static void saveConfig(const std::vector<int>& values);
    // A new lap: 32 slots, two dice, face 7, a new task; the guide steps and boosts are kept.
    static void reset(const Draw& draw);
    static void reset();  // the scheduler's: draws from the shared pool
    // While the run lasts, at most once per kShowPauseSeconds, with two dice to throw.
    static bool shouldShow();
    static void markShown();

    static int ticketCount();
    static void changeTickets(int n);
    static int diceCount();
    static void addDice(int n);  // floored at 0; posts "aisa_dice_changed"
    // Dice in hand and those the waiting tickets give: what the icon and the strip promise.
    static int shownDice();
    static int lastDieFace();  // 0..7
    static int pathIndex();    // 0..375
    static void setPathIndex(int index);
    static int guideStep();
    static void setGuideStep(int step);
    static int taskGuideStep();
    static void setTaskGuideStep(int step);
    static int balloonGuideStep();
    static void setBalloonGuideStep(int step);

    static int extraCoinsTimeLeft();
    static int superDiceTimeLeft();
    static bool extraCoinsRunning() { return extraCoinsTimeLeft() > 0; }
    static bool superDiceRunning() { return superDiceTimeLeft() > 0; }
    // +1800 s on a running boost, else now + 1800.
    static void addExtraCoinsBoost();
    static void addSuperDiceBoost();
    // The value of a face on the die in use (the super die while its boost runs).
    static int dieFaceValue(int face);

    static int buildingProgress(int building);  // 0 for a building outside 0..7
    static void setBuildingProgress(int building, int value);
    static bool buildingComplete(int building);
    static int buildingGoal(int building);
    static int buildingRewardTimeLeft(int building);  // 1..3599, else 0
    static int buildingCoins(int building);           // 10000 for 0..2, 11000 for 3..6
    static const std::array<Item, 3>& buildingBonus(int building);
    static int bonusCoins();
    static Item chestReward(int slot);

    // --- the task -----------------------------------------------------------------------------
    static int taskTimeLeft();  // 1..100800, else 0
    static BoardJourneyTaskType taskType();
    static int taskTarget();    // 2 when stored below 1
    static int taskProgress();  // capped at the target
    static int tasksClaimed();
    static bool taskDone() { return taskProgress() >= taskTarget(); }
    static void startNewTask(const Draw& draw);
    // Nothing unless kind is the open task's; posts "aisa_task_changed".
    static void addTaskProgress(BoardJourneyTaskType kind, int n);
    struct TaskClaim {
        bool paid = false;
        int dice = 0;
        int plusFive = 0;
    };
    // A done task: its dice (and the first claims' plus-five), the claim count and the next
    // task in one batch; nothing for a task still running.
    static TaskClaim claimTask(const Draw& draw);
    // The task list's opening: an expired task is replaced at once; true when it was.
    static bool replaceExpiredTask(const Draw& draw);

    // --- tickets ------------------------------------------------------------------------------
    // At the map's opening: every full twelve tickets become three dice, in one batch.
    static void exchangeTickets();
    struct Credit {
        bool made = false;
        int before = 0;
        int added = 0;
        int after = 0;
        int dice = 0;
    };
    // A won level, inside the win's batch: its stars become tickets while the run lasts.
    static void creditLevelTickets(int level, int stars);
    static const Credit& lastCredit();

    // --- throws -------------------------------------------------------------------------------
    // The traveller may throw on the map: a die in hand and not held by an unfinished building.
    static bool canThrowOnMap(const PathKinds& kinds);
    struct MapThrow {
        bool thrown = false;
        int face = 0;
        int value = 0;
        bool superDie = false;
        MovePlan move;  // no move on the landmark point
        int arrivalKind = BoardJourneyPointKind::plain;
        int coins = 0;       // a coin point's or a boosted plain point's award
        int chestSlot = -1;  // the chest drawn, -1 for none
        Item chestReward{};
        int balloonSteps = 0;    // a balloon's lift after the chest
        int balloonCoins = 0;    // paid where the balloon lands while extra coins run
        int landmarkBefore = 0;  // the landmark's progress, on the landmark point
        int landmarkAfter = 0;
        bool landmarkCompleted = false;
    };
    static MapThrow throwOnMap(const PathKinds& kinds, const Draw& draw);
    struct BuildingThrow {
        bool thrown = false;
        int face = 0;
        int value = 0;
        bool superDie = false;
        int progressBefore = 0;
        int progressAfter = 0;
        bool completed = false;
        int coins = 0;
        bool bonusPaid = false;
        std::array<Item, 3> bonus{};
    };
    // A throw inside the panel of building 0..6; nothing without a die or for a finished one.
    static BuildingThrow throwInBuilding(int building, const Draw& draw);

    // --- the landmark -------------------------------------------------------------------------
    // Owed while the traveller stands on the landmark and it is complete.
    static bool landmarkRewardOwed();
    static int landmarkReward();  // 100000 + bonus coins
    // Pays the reward and starts the next lap in one batch; answers the coins paid (0: none).
    static int claimLandmarkReward(const Draw& draw);

    // The process statics (the last credit) back to their start.
    static void resetStatics();
};

}  // namespace game
