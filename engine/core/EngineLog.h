#pragma once
// The one log of the engine and the game: failures a player would otherwise only see as a
// blank screen or lost progress (missing or broken assets, a store that cannot be kept, a
// level that did not load). Lines go to a sink the host sets (the desktop runner prints them,
// the game forwards them to the Java host's log) and the latest ones are kept for tests.
//
// writeOnce() keeps a failure that repeats every frame (a picture asked for by each drawn
// bubble) to one line per key for the life of the process.
//
// Safe from any thread: the Java host may write settings from its own. The sink is called
// outside the log's lock, so a sink that logs again does not deadlock.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EngineLog {
public:
    using Sink = std::function<void(const std::string& line)>;
    // Lines kept for lines(); older ones are dropped.
    static constexpr size_t kKeptLines = 256;

    static EngineLog& instance();

    // Replaces the sink (an empty one only keeps lines). The new sink is handed the kept lines
    // first, so what failed before the host was ready (the store's open) still reaches it.
    void setSink(Sink sink);
    void write(std::string_view line);
    // Writes `line` unless a line with the same `key` was written before; true when written.
    bool writeOnce(std::string_view key, std::string_view line);

    std::vector<std::string> lines() const;
    // Whether a kept line contains `text`.
    bool contains(std::string_view text) const;
    // Forgets the kept lines and the keys written once (tests start from a clean log).
    void clear();

private:
    EngineLog() = default;
    void emit(std::string line);

    mutable std::mutex mutex_;
    Sink sink_;
    std::deque<std::string> lines_;
    std::set<std::string, std::less<>> onceKeys_;
};

// Asset kinds as they appear in log lines.
inline constexpr const char* kAssetLayout = "layout";
inline constexpr const char* kAssetPicture = "picture";
inline constexpr const char* kAssetTable = "table";
inline constexpr const char* kAssetSkeleton = "skeleton";
inline constexpr const char* kAssetFont = "font";
inline constexpr const char* kAssetLevel = "level";
inline constexpr const char* kAssetSound = "sound";
inline constexpr const char* kAssetParticle = "particle";
inline constexpr const char* kAssetModel = "model";

// "asset <kind> <path>: <reason>", once per kind and path.
void logAssetFailure(const char* kind, std::string_view path, std::string_view reason);

}  // namespace engine
