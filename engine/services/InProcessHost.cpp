/*
 * Answers Java-style calls inside the process and records them for later inspection. callInt and
 * callVoid first store every call in calls_; callVoid then sorts calls by the number and types of
 * their arguments into log lines, messages or events. Class and method names are recorded but play
 * no part in that choice. The state is guarded by mutex_, and the getters return copies.
 */
#include "engine/services/InProcessHost.h"

namespace engine {

namespace {

bool isInt(const JavaArg& arg) { return std::holds_alternative<int>(arg); }
bool isString(const JavaArg& arg) { return std::holds_alternative<std::string_view>(arg); }

template <class T>
void keepNewest(std::vector<T>& list, T&& item) {
    // A full list loses its oldest half in one go, so the remaining items are not shifted on each
    // later call. With a cap of 10, the eleventh item would drop five and leave six.
    if (list.size() >= InProcessHost::kMaxRecords)
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(InProcessHost::kMaxRecords / 2));
    list.push_back(std::move(item));
}

}  // namespace

std::optional<int> InProcessHost::callInt(const JavaCall& call) {
    std::lock_guard lock(mutex_);
    record(call);
    // Only a call with exactly one int is looked up, with that int as the id. An id without a
    // value, or any other argument shape, gives 0; the result is never empty.
    if (call.args.size() == 1 && isInt(call.args[0])) {
        auto found = values_.find(std::get<int>(call.args[0]));
        return found != values_.end() ? found->second : 0;
    }
    return 0;
}

bool InProcessHost::callVoid(const JavaCall& call) {
    std::function<void(const std::string&)> echo;
    std::string line;
    {
        std::lock_guard lock(mutex_);
        record(call);
        const auto& args = call.args;
        if (args.size() == 1 && isString(args[0])) {
            line = std::get<std::string_view>(args[0]);
            keepNewest(logLines_, std::string(line));
            // Copied under the lock and run after it is released, so a slow echo does not hold up
            // other threads. For other argument shapes echo stays empty and nothing is called.
            echo = logEcho_;
        } else {
            recordOther(call);
        }
    }
    if (echo) echo(line);
    return true;
}

// Expects mutex_ to be held. One int goes to messages_ and two strings go to events_; any other
// shape stays in calls_ alone.
void InProcessHost::recordOther(const JavaCall& call) {
    const auto& args = call.args;
    if (args.size() == 1 && isInt(args[0])) {
        keepNewest(messages_, int{std::get<int>(args[0])});
    } else if (args.size() == 2 && isString(args[0]) && isString(args[1])) {
        keepNewest(events_, Event{std::string(std::get<std::string_view>(args[0])),
                                  std::string(std::get<std::string_view>(args[1]))});
    }
}

void InProcessHost::setLogEcho(std::function<void(const std::string&)> echo) {
    // An empty function turns the echo off, since callVoid tests it before calling.
    std::lock_guard lock(mutex_);
    logEcho_ = std::move(echo);
}

void InProcessHost::record(const JavaCall& call) {
    RecordedCall recorded{std::string(call.className), std::string(call.method),
                          std::string(call.signature), {}};
    for (const JavaArg& arg : call.args) {
        if (isInt(arg)) {
            recorded.args.emplace_back(std::get<int>(arg));
        } else {
            // A string_view only borrows the caller's characters, so the record takes its own
            // copy, which stays valid after the call returns.
            recorded.args.emplace_back(std::string(std::get<std::string_view>(arg)));
        }
    }
    keepNewest(calls_, std::move(recorded));
}

void InProcessHost::setValue(int id, int value) {
    std::lock_guard lock(mutex_);
    values_[id] = value;
}

void InProcessHost::reset() {
    // Also forgets the values given to setValue, which clearRecords keeps. The log echo survives
    // both.
    std::lock_guard lock(mutex_);
    values_.clear();
    calls_.clear();
    messages_.clear();
    events_.clear();
    logLines_.clear();
}

void InProcessHost::clearRecords() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    messages_.clear();
    events_.clear();
    logLines_.clear();
}

std::vector<InProcessHost::RecordedCall> InProcessHost::calls() const {
    // The copy is made before the lock is released, so the caller's list does not change when
    // later calls arrive.
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<int> InProcessHost::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<InProcessHost::Event> InProcessHost::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> InProcessHost::logLines() const {
    std::lock_guard lock(mutex_);
    return logLines_;
}

}  // namespace engine
