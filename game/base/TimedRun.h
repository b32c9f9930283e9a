#pragma once
// The run of a timed event or sale. The event derives from TimedRun<itself> and names its stored
// end key (kEndTimeKey) and its run length (kRunSeconds) once; its run end and the seconds left
// come from here, so the scheduler and the event read the same two values.
#include "game/base/TimedEventEnd.h"

namespace game {

template <class Event>
class TimedRun {
public:
    // The run's end time; the event scheduler starts runs and stores it.
    static inline TimedEventEnd runEnd{Event::kEndTimeKey, Event::kRunSeconds};
    // Seconds left of the run (end - now while 0 < end - now <= kRunSeconds), else -1.
    static int remainingSeconds() { return runEnd.remainingSeconds(); }

protected:
    TimedRun() = default;
};

}  // namespace game
