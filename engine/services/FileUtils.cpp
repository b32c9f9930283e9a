/*
 * Turns resource names into full paths, reads files, and confines changes on disk to the writable
 * folder. Reads go through resolveLocked, which answers from resolved_ or probes the folders in
 * order; writes, folder creation and removal go through writableTargetLocked. One mutex guards the
 * folders and the remembered lookups, and methods ending in Locked expect the caller to hold it. A
 * change that could alter a lookup calls purgeLocked, which also moves the generation that caches
 * such as FileKeyedCache compare.
 */
#include "engine/services/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// C file calls stop at the first NUL, so a name holding one would be checked as one string and
// opened as another.
bool hasNul(const std::string& s) { return s.find('\0') != std::string::npos; }

std::string withSlash(std::string folder) {
    // An empty folder stays empty; adding the slash would turn it into the file system root.
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return folder;
}

// Absolute, normalised folder name ending with '/'; "" when it cannot be formed.
std::string absoluteFolder(const std::string& folder) {
    if (folder.empty() || hasNul(folder)) return "";
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(folder), ec);
    if (ec) return "";
    return withSlash(p.lexically_normal().string());
}

fs::path withoutTrailingSlash(fs::path p) {
    // A path ending in '/' has an empty last component, which would upset the component-wise
    // comparison in inside: "/w/" becomes "/w", while "/" stays as it is.
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p;
}

// True when `p` is `root` or lies below it (both normalised, without trailing slash).
bool inside(const fs::path& p, const fs::path& root, bool allowRoot) {
    // Compares whole components, not characters: against "/w", "/w/a" gives "a" and is inside,
    // while "/w2" gives "../w2" and is not. An empty result means no relation could be formed.
    fs::path rel = p.lexically_relative(root);
    if (rel.empty()) return false;
    if (rel == ".") return allowRoot;
    return *rel.begin() != "..";
}

}  // namespace

bool FileUtils::isRegularFile(const std::string& path) const {
    probes_.fetch_add(1, std::memory_order_relaxed);
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

void FileUtils::purgeLocked() {
    resolved_.clear();
    // The release half pairs with the acquire load in cacheGeneration. Clearing resolved_ alone
    // would leave caches above this class holding old results.
    generation_.fetch_add(1, std::memory_order_acq_rel);
}

void FileUtils::purgeCachedPaths() {
    std::lock_guard<std::mutex> lock(mutex_);
    purgeLocked();
}

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) cwd = "/";
    resourceRoot_ = withSlash(cwd.lexically_normal().string());
    writablePath_ = withSlash((cwd / "writable").lexically_normal().string());
}

void FileUtils::setDefaultResourceRoot(const std::string& folder) {
    std::string root = absoluteFolder(folder);
    // A folder that cannot be used leaves the old root and the remembered lookups untouched.
    if (root.empty()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = root;
    purgeLocked();
}

std::string FileUtils::getDefaultResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resourceRoot_;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (path.empty() || hasNul(path)) return;
    // The slash is added before the duplicate test, so "hd" and "hd/" count as one path. A path
    // already listed keeps its place, even when front is true.
    std::string entry = withSlash(path);
    std::lock_guard<std::mutex> lock(mutex_);
    // Launch code may run again in one process; a path is searched once.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), entry) != searchPaths_.end()) return;
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), entry);
    } else {
        searchPaths_.push_back(entry);
    }
    purgeLocked();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    {
        // The lock ends with this block because addSearchPath takes the same non-recursive mutex;
        // holding it across the loop would deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        searchPaths_.clear();
        purgeLocked();
    }
    for (const std::string& path : paths) addSearchPath(path);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::resolveLocked(const std::string& name) const {
    if (name.empty() || hasNul(name)) return "";
    if (name.front() == '/') return isRegularFile(name) ? name : "";
    auto it = resolved_.find(name);
    if (it != resolved_.end()) return it->second;
    // Dropping everything here leaves the generation alone: the lookups are only forgotten to save
    // room, and their answers have not changed.
    if (resolved_.size() >= kMaxCachedPaths) resolved_.clear();
    // A name found nowhere is stored as "", which the lookup above returns like any other answer.
    return resolved_.emplace(name, probeLocked(name)).first->second;
}

std::string FileUtils::probeLocked(const std::string& name) const {
    for (const std::string& searchPath : searchPaths_) {
        // front() needs a non-empty string, which addSearchPath guarantees. With root "/game/",
        // search path "hd/" and name "a.png", the candidate is "/game/hd/a.png".
        std::string candidate = (searchPath.front() == '/' ? searchPath : resourceRoot_ + searchPath) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    if (isRegularFile(resourceRoot_ + name)) return resourceRoot_ + name;
    if (isRegularFile(writablePath_ + name)) return writablePath_ + name;
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resolveLocked(name);
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

namespace {

// Up to `maxBytes` of the file at `path`. The file's size is taken first so the bytes are read
// straight into their string, once: a launch reads tables, layouts and atlases of megabytes,
// and growing the string a block at a time copied each of them over and over. A file that
// grows meanwhile is still read to its end.
std::string readFile(const std::string& path, size_t maxBytes) {
    if (path.empty()) return "";
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "";
    std::string data;
    struct stat info {};
    // When the size is unknown or reported as 0, data stays empty and the loop below reads the
    // whole file in blocks.
    if (::fstat(fileno(file), &info) == 0 && info.st_size > 0)
        data.resize(std::min(static_cast<size_t>(info.st_size), maxBytes));
    size_t size = std::fread(data.data(), 1, data.size(), file);
    // A short first read means the end or an error was met, so there is nothing more to fetch.
    // After a full one the loop looks for bytes beyond the reported size.
    if (size == data.size()) {
        char buffer[16384];
        size_t got;
        // The limit is tested first, so the subtraction cannot wrap. For a 100-byte file and
        // maxBytes 16, the first read fills 16 and the loop does not run.
        while (size < maxBytes && (got = std::fread(buffer, 1, std::min(sizeof buffer, maxBytes - size), file)) > 0) {
            data.append(buffer, got);
            size += got;
        }
    }
    // Cuts off the zero bytes left by resize when the first read came up short.
    data.resize(size);
    // Must be asked before fclose, after which the handle is no longer valid. A read error gives
    // "", not the part that was read.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::string() : data;
}

}  // namespace

std::string FileUtils::getDataFromFile(const std::string& name) const { return getDataPrefix(name, std::string::npos); }

std::string FileUtils::getDataPrefix(const std::string& name, size_t maxBytes) const {
    // The mutex is held only for the lookup, so a long read does not block other threads.
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return "";
    reads_.fetch_add(1, std::memory_order_relaxed);
    return readFile(path, maxBytes);
}

std::string FileUtils::getStringFromFile(const std::string& name) const { return getDataFromFile(name); }

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& folder) {
    std::string path = absoluteFolder(folder);
    if (path.empty()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = path;
    purgeLocked();
}

std::string FileUtils::writableTargetLocked(const std::string& path, bool allowRoot) const {
    if (path.empty() || hasNul(path)) return "";
    fs::path root = withoutTrailingSlash(fs::path(writablePath_).lexically_normal());
    fs::path target = fs::path(path);
    if (!target.is_absolute()) target = root / target;
    // Normalising removes ".." before the test: with root "/w", the path "a/../../x" becomes "/x"
    // and is refused.
    target = withoutTrailingSlash(target.lexically_normal());
    if (!inside(target, root, allowRoot)) return "";

    // The lexical test cannot see symbolic links: compare what the existing part resolves to.
    std::error_code ec;
    // weakly_canonical resolves the part that exists and appends the rest, so a target not yet
    // created can be checked. The root is resolved as well, since it may itself be reached through
    // a link.
    fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) return "";
    fs::path realTarget = fs::weakly_canonical(target, ec);
    if (ec) return "";
    if (!inside(withoutTrailingSlash(realTarget), withoutTrailingSlash(realRoot), allowRoot)) return "";
    return target.string();
}

std::string FileUtils::writablePathFor(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writableTargetLocked(path, false);
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Even a failed write may have left folders or a file behind.
    purgeLocked();
    std::string target = writableTargetLocked(path, false);
    if (target.empty()) return false;
    std::error_code ec;
    fs::path parent = fs::path(target).parent_path();
    fs::create_directories(parent, ec);
    if (ec || !fs::is_directory(parent, ec)) return false;
    // Refused before any temporary file is created.
    if (fs::is_directory(fs::path(target), ec)) return false;

    // A crash mid-write leaves the old file or the new one, never a mix. Renaming over the
    // name also replaces a symbolic link there instead of writing through it.
    std::string temp = target + ".tmp";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    // A short write, for instance on a full disk, makes ok false.
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // The call stands left of && so that it runs even after a failure; fclose below must run in
    // every case to release the handle. Buffered bytes may fail to reach the file only at these
    // steps, so both results count.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) {
        fs::rename(fs::path(temp), fs::path(target), ec);
        ok = !ec;
    }
    // ok is already settled, so the outcome of this clean-up does not change what is returned.
    if (!ok) fs::remove(fs::path(temp), ec);
    return ok;
}

bool FileUtils::createDirectory(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    purgeLocked();
    std::string target = writableTargetLocked(path, true);
    if (target.empty()) return false;
    std::error_code ec;
    fs::create_directories(fs::path(target), ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code and by what is there now.
    return !ec && fs::is_directory(fs::path(target), ec);
}

bool FileUtils::removeFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    purgeLocked();
    std::string target = writableTargetLocked(path, false);
    if (target.empty()) return false;
    std::error_code ec;
    // Looks at the name itself without following a link, so a link to a folder is not taken for a
    // folder and the link itself is removed. For a name that does not exist the method returns
    // false.
    fs::file_status status = fs::symlink_status(fs::path(target), ec);
    if (ec || fs::is_directory(status)) return false;
    return fs::remove(fs::path(target), ec) && !ec;
}

}  // namespace engine
