// What runs, and in which order, when callbacks change the scheduler in the middle of a frame:
// adding, removing, replacing, re-prioritising and pausing entries of this frame's pass.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/core/Scheduler.h"

using engine::Scheduler;

namespace {

constexpr float kFrame = 1.0f / 60;
// As a repeat count this keeps a timer firing for the whole test, whereas a count of 0 fires once.
constexpr unsigned kForever = ~0u;

// Callbacks log their label; each frame ends with "|". Targets are named by a letter.
struct Harness {
    // The callbacks stored in here capture the harness by address, so a harness must stay where it
    // was built while its scheduler runs.
    Scheduler scheduler;
    std::string log;
    int frame = 0;
    // Only the addresses matter: each element is the identity of one target, and its value is
    // never read.
    std::array<int, 8> targets{};

    // Maps 'A' to element 0, 'B' to 1 and so on; with eight elements the name must lie between 'A'
    // and 'H'.
    const void* target(char name) { return &targets[static_cast<size_t>(name - 'A')]; }

    // An update of target `name` that logs `name` and then does `then` with the frame number.
    void update(char name, int priority, std::function<void(int)> then = {}) {
        // A target has one update at most, so calling this again for the same name replaces the
        // earlier one, priority included.
        scheduler.scheduleUpdate(target(name), nullptr, priority, [this, name, then](float) {
            log += name;
            if (then) then(frame);
        });
    }
    // A timer of target `name` firing every frame; logs `label`.
    void timer(char name, const std::string& label, std::function<void(int)> then = {},
               unsigned repeat = kForever) {
        // The label doubles as the timer's key, so the same name and label mean the same timer.
        // Interval and delay are 0, which makes it due in every frame.
        scheduler.schedule(
            target(name), nullptr, label,
            [this, label, then](float) {
                // Logged before the follow-up runs, so an entry that removes itself still shows in
                // this frame.
                log += label;
                if (then) then(frame);
            },
            0, repeat, 0, false);
    }
    // The frame number goes up before the pass, so callbacks see 1 in the first frame. The log is
    // returned whole, including what earlier calls added.
    std::string frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            scheduler.update(kFrame);
            log += '|';
        }
        return log;
    }
};

// The set-up runs before the first frame. In the expected text the part before each bar is what
// ran in that frame, in order.
struct MutationCase {
    const char* name;
    std::function<void(Harness&)> setUp;
    const char* expected;  // three frames
};

// Found by GoogleTest through the argument's namespace; a failure then prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const MutationCase& c, std::ostream* os) { *os << c.name; }

class SchedulerMutationTest : public ::testing::TestWithParam<MutationCase> {};

TEST_P(SchedulerMutationTest, RunsInFrameOrder) {
    Harness run;
    GetParam().setUp(run);
    EXPECT_EQ(run.frames(3), GetParam().expected);
}

// Updates are named in capitals and timers in small letters, so the two halves of a frame can be
// told apart in the expected text.
const MutationCase kCases[] = {
    {"UpdatesBeforeTimersByPriorityThenAge",
     [](Harness& r) {
         // Registered first, yet it runs after all updates. C leads with priority -1, B and D
         // share 1 and keep their order of adding, then the timers follow in theirs.
         r.timer('A', "a");
         r.update('B', 1);
         r.update('C', -1);
         r.update('D', 1);
         r.timer('C', "c");
     },
     "CBDac|CBDac|CBDac|"},
    {"UpdateAddedDuringTheFrameStartsNextFrameInItsPlace",
     [](Harness& r) {
         // B's priority puts it ahead of A, a place this pass has already gone by, so it first
         // shows in frame 2.
         r.update('A', 0, [&r](int f) {
             if (f == 1) r.update('B', -1);
         });
     },
     "A|BA|BA|"},
    {"TimerAddedDuringTheFrameStartsNextFrame",
     [](Harness& r) {
         r.timer('A', "a", [&r](int f) {
             if (f == 1) r.timer('B', "b");
         });
     },
     "a|ab|ab|"},
    {"UpdateRemovingItselfFinishesThisFrame",
     [](Harness& r) {
         // Asks for removal on every run, but the log shows only one A: the running call finishes
         // and no other follows.
         r.update('A', 0, [&r](int) { r.scheduler.unscheduleUpdate(r.target('A')); });
         r.update('B', 0);
     },
     "AB|B|B|"},
    {"UpdateRemovingOneNotYetRunSkipsIt",
     [](Harness& r) {
         r.update('A', 0, [&r](int f) {
             if (f == 1) r.scheduler.unscheduleUpdate(r.target('B'));
         });
         r.update('B', 1);
     },
     "A|A|A|"},
    {"UpdateRemovingOneAlreadyRunStopsItFromNextFrame",
     [](Harness& r) {
         r.update('A', 0);
         r.update('B', 1, [&r](int f) {
             if (f == 1) r.scheduler.unscheduleUpdate(r.target('A'));
         });
     },
     "AB|B|B|"},
    {"TimerRemovingItselfAndOthers",
     [](Harness& r) {
         r.timer('A', "a");
         r.timer('B', "b", [&r](int f) {
             // Covers all three positions at once: B is running, A has already fired and C is
             // still to come. C is therefore missing from frame 1 already.
             if (f == 1) r.scheduler.unschedule(r.target('B'), "b");
             if (f == 1) r.scheduler.unschedule(r.target('A'), "a");
             if (f == 1) r.scheduler.unschedule(r.target('C'), "c");
         });
         r.timer('C', "c");
         r.timer('D', "d");
     },
     "abd|d|d|"},
    {"RemovingATargetRemovesItsUpdateAndTimers",
     [](Harness& r) {
         r.timer('A', "a1");
         r.update('B', 0, [&r](int f) {
             // B runs before everything that belongs to A, so in frame 2 neither A's update nor
             // its two timers appear.
             if (f == 2) r.scheduler.unscheduleAllForTarget(r.target('A'));
         });
         r.update('A', 1);
         r.timer('A', "a2");
         r.timer('C', "c");
     },
     "BAa1a2c|Bc|Bc|"},
    {"RemovingEverythingFromACallback",
     [](Harness& r) {
         // Clears the rest of the current pass too: neither B nor the timer runs even in frame 1.
         r.update('A', 0, [&r](int) { r.scheduler.unscheduleAll(); });
         r.update('B', 1);
         r.timer('C', "c");
     },
     "A|||"},
    {"PausingALaterTargetSkipsItUntilResumed",
     [](Harness& r) {
         r.update('A', 0, [&r](int f) {
             // Pausing works on the target, so B's update and its timer both stop. A runs before
             // them, which is why the resume in frame 2 counts in that same frame.
             if (f == 1) r.scheduler.pauseTarget(r.target('B'));
             if (f == 2) r.scheduler.resumeTarget(r.target('B'));
         });
         r.update('B', 1);
         r.timer('B', "b");
     },
     "A|ABb|ABb|"},
    {"PausingAnEarlierTargetTakesEffectNextFrame",
     [](Harness& r) {
         r.update('A', 0);
         r.update('B', 1, [&r](int f) {
             if (f == 1) r.scheduler.pauseTarget(r.target('A'));
         });
     },
     "AB|B|B|"},
    {"ResumingDuringTheFrameRunsALaterTargetAtOnce",
     [](Harness& r) {
         r.update('A', 0, [&r](int f) {
             if (f == 2) r.scheduler.resumeTarget(r.target('B'));
         });
         r.update('B', 1);
         // Paused after its update was added, so the entry exists but waits from the first frame
         // on.
         r.scheduler.pauseTarget(r.target('B'));
     },
     "A|AB|AB|"},
    {"NewPriorityTakesEffectNextFrame",
     [](Harness& r) {
         r.update('A', 0, [&r](int f) {
             // Replaces B's update. In frame 1 B still runs once, at its old place behind A; the
             // new priority moves it ahead from frame 2.
             if (f == 1) r.update('B', -1);
         });
         r.update('B', 1);
     },
     "AB|BA|BA|"},
    {"UpdateReAddedAfterRemovalGoesBehindItsPeers",
     [](Harness& r) {
         r.update('A', 0, [&r](int f) {
             if (f != 1) return;
             // Removing first gives up A's place, so the new entry of equal priority lines up
             // behind B.
             r.scheduler.unscheduleUpdate(r.target('A'));
             r.update('A', 0);
         });
         r.update('B', 0);
     },
     "AB|BA|BA|"},
    {"TimerRescheduledKeepsItsPlace",
     [](Harness& r) {
         r.timer('A', "a");
         r.timer('B', "b", [&r](int f) {
             // Scheduling an existing key without removing it keeps its place: A's timer stays
             // ahead of B's.
             if (f == 1) r.timer('A', "a");
         });
     },
     "ab|ab|ab|"},
    {"LastFireOfATimerMayScheduleItsKeyAgain",
     [](Harness& r) {
         r.timer('B', "b");
         r.timer(
             'A', "once",
             [&r](int f) {
                 // Logs a minus because a timer on its last fire has already left the schedule
                 // when its callback runs. That leaves the key free for the next line.
                 r.log += r.scheduler.isScheduled(r.target('A'), "once") ? "+" : "-";
                 // The replacement also has a repeat count of 0 and no follow-up, so it fires in
                 // frame 2 and is gone in frame 3.
                 if (f == 1) r.timer('A', "once", {}, 0);
             },
             0);
     },
     "bonce-|bonce|b|"},
    {"PausedTimerAddedWithItsTargetPaused",
     [](Harness& r) {
         r.update('A', 0, [&r](int f) {
             if (f == 2) r.scheduler.resumeTarget(r.target('B'));
         });
         // Added in the paused state, this timer holds back its whole target: B's update, added
         // afterwards, waits as well.
         r.scheduler.schedule(r.target('B'), nullptr, "b", [&r](float) { r.log += 'b'; }, 0, kForever, 0, true);
         r.update('B', 1);
     },
     "A|ABb|ABb|"},
    {"EntriesAddedToAPausedTargetWait",
     [](Harness& r) {
         // The target has no entries yet, but the pause is remembered for those added later, both
         // before the first frame and during it.
         r.scheduler.pauseTarget(r.target('B'));
         r.update('A', 0, [&r](int f) {
             if (f == 1) r.timer('B', "b2");
             if (f == 2) r.scheduler.resumeTarget(r.target('B'));
         });
         r.update('B', 1);
         r.timer('B', "b");
     },
     "A|ABbb2|ABbb2|"},
};

// The case names become part of the test names, so they must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, SchedulerMutationTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MutationCase>& c) { return std::string(c.param.name); });

// A callback replacing its own entry keeps running with what it captured; the new one runs from
// the next frame. The captured text lives on the heap, so a freed callback would show.
TEST(SchedulerEntriesTest, ACallbackReplacingItselfRunsToItsEnd) {
    Harness r;
    const std::string label(40, 'x');
    r.scheduler.scheduleUpdate(r.target('A'), nullptr, 0, [&r, label](float) {
        r.scheduler.scheduleUpdate(r.target('A'), nullptr, 0, [&r](float) { r.log += "new"; });
        // Reads the captured text after the replacement, which is the moment when a callback
        // destroyed too early would fail.
        r.log += label.substr(0, 3);
    });
    r.scheduler.schedule(
        r.target('B'), nullptr, "t",
        [&r, label](float) {
            r.scheduler.schedule(r.target('B'), nullptr, "t", [&r](float) { r.log += "NEW"; }, 0, kForever, 0,
                                 false);
            r.log += label.substr(0, 3);
        },
        0, kForever, 0, false);
    // Three letters from the update and three from the timer make six in frame 1; both
    // replacements run in frame 2.
    EXPECT_EQ(r.frames(2), "xxxxxx|newNEW|");
}

// Many entries removed one by one, outside and inside a frame, leave exactly the others.
TEST(SchedulerEntriesTest, MassRemovalLeavesTheRestInOrder) {
    Scheduler s;
    // The elements' addresses identify the targets, so the vector must not be resized while
    // entries exist.
    std::vector<int> targets(400);
    std::vector<int> ran;
    for (int i = 0; i < 400; ++i) {
        // Priorities cycle through 0, 1, 2, so removals hit every priority group. Timers log 1000
        // + i to stand apart from updates.
        s.scheduleUpdate(&targets[static_cast<size_t>(i)], nullptr, i % 3, [&ran, i](float) { ran.push_back(i); });
        s.schedule(&targets[static_cast<size_t>(i)], nullptr, "t", [&ran, i](float) { ran.push_back(1000 + i); }, 0,
                   kForever, 0, false);
    }
    for (int i = 0; i < 400; i += 2) s.unscheduleAllForTarget(&targets[static_cast<size_t>(i)]);
    // Targets 1, 5, 9 and so on lose the update but keep the timer. Updates remain on 3, 7, 11 and
    // on, timers on all odd targets.
    for (int i = 1; i < 400; i += 4) s.unscheduleUpdate(&targets[static_cast<size_t>(i)]);
    s.update(kFrame);
    std::vector<int> expected;
    for (int priority = 0; priority < 3; ++priority)
        for (int i = 3; i < 400; i += 4)
            if (i % 3 == priority) expected.push_back(i);
    for (int i = 1; i < 400; i += 2) expected.push_back(1000 + i);
    EXPECT_EQ(ran, expected);

    // Half of what is left removed from inside the frame, including entries already run.
    ran.clear();
    // Target 0 lost its entries above and is used again. Added last, this update runs behind the
    // others of priority 1; it logs nothing itself.
    s.scheduleUpdate(&targets[0], nullptr, 1, [&](float) {
        for (int i = 3; i < 400; i += 8) s.unscheduleAllForTarget(&targets[static_cast<size_t>(i)]);
    });
    s.update(kFrame);
    s.update(kFrame);
    expected.clear();
    for (int frame = 0; frame < 2; ++frame) {
        // In the first frame priorities 0 and 1 have run before the removal. So 3 (priority 0)
        // still shows once, while 11 (priority 2) is already skipped.
        for (int priority = 0; priority < 3; ++priority)
            for (int i = 3; i < 400; i += 4)
                if (i % 3 == priority && (frame == 0 ? (priority < 2 || i % 8 != 3) : i % 8 != 3)) expected.push_back(i);
        // Timers come after all updates, so the removed targets' timers are missing from both
        // frames.
        for (int i = 1; i < 400; i += 2)
            if (i % 8 != 3) expected.push_back(1000 + i);
    }
    EXPECT_EQ(ran, expected);
    // Target 1 lost just its update earlier, so its timer must survive; target 3 was removed from
    // inside the frame.
    EXPECT_TRUE(s.isScheduled(&targets[1], "t"));
    EXPECT_FALSE(s.isScheduled(&targets[3], "t"));
}

}  // namespace
