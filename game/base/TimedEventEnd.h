#pragma once
// The end time of one timed event's run: a value of the local clock kept in memory and under
// the event's stored end key. It is read from the store on first use (while it still holds
// -1) and kept afterwards; the scheduler writes both when it starts a run.
//
// remainingSeconds answers end - now while 0 < end - now <= the run length, else -1, so an end
// further ahead than one run (a clock set back, a damaged value) never reads as running.
// The kept values follow the store: when another store is opened they are read again.
namespace game {

class TimedEventEnd {
public:
    TimedEventEnd(const char* key, int runSeconds);
    TimedEventEnd(const TimedEventEnd&) = delete;
    TimedEventEnd& operator=(const TimedEventEnd&) = delete;

    const char* key() const { return key_; }
    int runSeconds() const { return runSeconds_; }

    // The end, read from the store on first use (0 when nothing is stored).
    int value();
    // Keeps the end in memory and stores it as a double.
    void store(int end);
    int remainingSeconds();

    // Drops every cached end so that the next read goes to the store again (a new store, a
    // test that changed the keys).
    static void forgetAll();

private:
    const char* key_;
    int runSeconds_;
    int end_ = -1;
    TimedEventEnd* next_ = nullptr;
};

}  // namespace game
