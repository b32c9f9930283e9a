/*
 * Stores recent log lines and forwards each new one to the sink. write and writeOnce both end in
 * emit, which stores the line and copies the sink under the lock, then calls that copy unlocked.
 */
#include "engine/core/EngineLog.h"

#include <utility>

namespace engine {

EngineLog& EngineLog::instance() {
    static EngineLog log;
    return log;
}

void EngineLog::setSink(Sink sink) {
    std::vector<std::string> earlier;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sink_ = sink;
        earlier.assign(lines_.begin(), lines_.end());
    }
    if (!sink) return;
    for (const std::string& line : earlier) sink(line);
}

void EngineLog::write(std::string_view line) { emit(std::string(line)); }

bool EngineLog::writeOnce(std::string_view key, std::string_view line) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Testing and marking the key is one step under the lock, so only one of two racing
        // threads writes. The lock must end before emit, which takes the same non-recursive mutex.
        if (!onceKeys_.emplace(key).second) return false;
    }
    emit(std::string(line));
    return true;
}

void EngineLog::emit(std::string line) {
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
        if (lines_.size() > kKeptLines) lines_.pop_front();
        sink = sink_;
    }
    if (sink) sink(line);
}

std::vector<std::string> EngineLog::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

bool EngineLog::contains(std::string_view text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void EngineLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
    onceKeys_.clear();
}

void logAssetFailure(const char* kind, std::string_view path, std::string_view reason) {
    // The reason is not part of the key: after "picture a.png" fails as missing, a later
    // "unreadable" for it is not logged.
    std::string key = std::string(kind) + ' ' + std::string(path);
    std::string line = "asset " + key + ": " + std::string(reason);
    EngineLog::instance().writeOnce(key, line);
}

}  // namespace engine
