#pragma once
// Finds read-only resources through search paths and keeps writes inside one writable folder.
//
// Lookup of a relative name tries, in order: each search path (relative ones are taken under
// the resource root), the resource root itself, then the writable folder. Absolute names are
// used as they are. Folders returned or stored here end with '/'.
//
// Writes, folder creation and removal resolve relative paths under the writable folder and
// refuse anything that would land outside it ("..", absolute paths elsewhere, symbolic links
// leading out): callers build those names from level numbers and downloaded data.
//
// Lookups of relative names are remembered, found or not, so a name asked for every frame
// (a missing picture) costs one probe of the disk, not one per search path per request. What
// is remembered is forgotten whenever the answer could change through this class: a change of
// search paths, resource root or writable folder, and any write, folder creation or removal.
// A file that appears behind FileUtils' back (another process, a test writing directly) is
// found after purgeCachedPaths(). Absolute names are probed each time: the name is the answer.
//
// Never throws; failures give "" / false. Safe to call from any thread.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    void setDefaultResourceRoot(const std::string& folder);
    std::string getDefaultResourceRoot() const;

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // Full path of an existing regular file, or "" when there is none.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Whole file contents as bytes; empty when missing or unreadable.
    std::string getDataFromFile(const std::string& name) const;
    // The first `maxBytes` bytes of the file (all of a shorter one); empty when missing or
    // unreadable. For readers that need only a header.
    std::string getDataPrefix(const std::string& name, size_t maxBytes) const;
    std::string getStringFromFile(const std::string& name) const;

    // Defaults to "<working folder>/writable/" until the host sets the real one.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& folder);

    // Replaces the file whole (written beside it, then renamed), creating parent folders.
    bool writeStringToFile(const std::string& content, const std::string& path);
    // The writable folder itself may be created; anything else must lie inside it.
    bool createDirectory(const std::string& path);
    bool removeFile(const std::string& path);

    // Full path inside the writable folder for `path`, or "" when it would escape it.
    std::string writablePathFor(const std::string& path) const;

    // Forgets every remembered lookup.
    void purgeCachedPaths();
    // Changes whenever remembered lookups are forgotten, so caches keyed by name above this
    // one (layouts, pictures) know to forget theirs.
    uint64_t cacheGeneration() const { return generation_.load(std::memory_order_acquire); }
    // How many times the disk was asked whether a file exists (tests count probes).
    uint64_t probeCount() const { return probes_.load(std::memory_order_relaxed); }
    // How many times a file's bytes were read from the disk (a frame of play reads none).
    uint64_t readCount() const { return reads_.load(std::memory_order_relaxed); }

    // Past this many remembered names the memory starts over: names may come from data.
    static constexpr size_t kMaxCachedPaths = 8192;

private:
    FileUtils();
    std::string resolveLocked(const std::string& name) const;
    std::string probeLocked(const std::string& name) const;
    bool isRegularFile(const std::string& path) const;
    std::string writableTargetLocked(const std::string& path, bool allowRoot) const;
    void purgeLocked();

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    // Relative name -> full path, "" for a name found nowhere.
    mutable std::unordered_map<std::string, std::string> resolved_;
    std::atomic<uint64_t> generation_{0};
    mutable std::atomic<uint64_t> probes_{0};
    mutable std::atomic<uint64_t> reads_{0};
};

}  // namespace engine
