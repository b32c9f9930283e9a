#pragma once
// Work on a journey record held in memory, shared by the rules' two source files: a decision
// changes one copy of the record and saves it once, in the batch that pays what it decided.
#include <cstddef>
#include <vector>

#include "game/events/board_journey/BoardJourneyRules.h"

namespace game::journey_record {

using Record = std::vector<int>;

inline size_t slot(int index) { return static_cast<size_t>(index); }

// end - now when that is 1..window, else 0 (in 64 bits: stored ends may be anything).
int timeLeft(int end, int window);
// now + seconds, saturated.
int fromNow(int seconds);
bool extraCoinsRunning(const Record& values);
bool superDiceRunning(const Record& values);
int dice(const Record& values);
int taskTarget(const Record& values);
BoardJourneyTaskType taskType(const Record& values);
// The stored count grows from the capped count, as the task list reads it; false when the
// open task is of another kind.
bool addTaskProgress(Record& values, BoardJourneyTaskType kind, int n);
// A new task of a drawn kind and target, running for kTaskSeconds.
void drawTask(Record& values, const BoardJourneyRules::Draw& draw);
int buildingProgress(const Record& values, int building);

}  // namespace game::journey_record
