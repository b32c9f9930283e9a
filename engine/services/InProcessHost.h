#pragma once
// The host that answers when the library runs without a JVM: int value requests come from a
// configured table, and every call is recorded in order so that tests (and the desktop runner)
// can see what the library asked of its host. Calls are told apart by their shape only, so the
// engine needs to know nothing about the game's host methods:
//   (I)I                                    a value request, answered from the table (0 if unset)
//   (I)V                                    a message with an int code
//   (Ljava/lang/String;)V                   a log line
//   (Ljava/lang/String;Ljava/lang/String;)V an analytics event with its parameter text
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/JavaBridge.h"

namespace engine {

class InProcessHost : public JavaHost {
public:
    // Each record list keeps the newest calls only: a long headless session sends a message and
    // events every level, and lists that only grow would hold ever more of the heap the game's
    // frames share (and, by the end, all of its memory). Past the cap the oldest half goes.
    static constexpr size_t kMaxRecords = 16384;

    struct RecordedCall {
        std::string className;
        std::string method;
        std::string signature;
        std::vector<std::variant<int, std::string>> args;
    };
    struct Event {
        std::string name;
        std::string params;
        bool operator==(const Event&) const = default;
    };

    std::optional<int> callInt(const JavaCall& call) override;
    bool callVoid(const JavaCall& call) override;

    void setValue(int id, int value);
    // Called with each log line as it arrives (the desktop runner prints them).
    void setLogEcho(std::function<void(const std::string&)> echo);
    // Forgets the configured values and everything recorded.
    void reset();
    // Forgets what was recorded, keeps the configured values.
    void clearRecords();

    // Copies, so a test can read them while the library goes on calling.
    std::vector<RecordedCall> calls() const;
    std::vector<int> messages() const;
    std::vector<Event> events() const;
    std::vector<std::string> logLines() const;

private:
    void record(const JavaCall& call);
    void recordOther(const JavaCall& call);

    mutable std::mutex mutex_;
    std::map<int, int> values_;
    std::vector<RecordedCall> calls_;
    std::vector<int> messages_;
    std::vector<Event> events_;
    std::vector<std::string> logLines_;
    std::function<void(const std::string&)> logEcho_;
};

}  // namespace engine
