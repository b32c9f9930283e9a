/*
 * Makes a uniquely named folder, reads and writes files below it, and removes the tree at the end.
 * path_ is filled only once the folder exists, so an empty path_ stands for failure and leaves the
 * destructor nothing to remove.
 */
#include "tests/support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix, const std::string& under) {
    const char* base = std::getenv("TMPDIR");
    const std::string parent = !under.empty() ? under : base && *base ? base : "/tmp";
    std::string pattern = parent + "/" + prefix + "-XXXXXX";
    // mkdtemp replaces the six X in place and needs a writable, zero-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) return;
    std::error_code ec;
    // Resolves symbolic links in the parent; if that fails, the name as made is kept.
    fs::path made = fs::canonical(fs::path(buffer.data()), ec);
    path_ = (ec ? std::string(buffer.data()) : made.string()) + "/";
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(fs::path(path_), ec);
}

bool TempDir::write(const std::string& relative, const std::string& content) const {
    if (path_.empty()) return false;
    fs::path target = fs::path(path_) / relative;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    FILE* f = std::fopen(target.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    // fclose flushes what is still buffered, so its result counts too, and it runs even after a
    // short write.
    return std::fclose(f) == 0 && ok;
}

std::string TempDir::read(const std::string& relative) const {
    std::string data;
    FILE* f = std::fopen((path_ + relative).c_str(), "rb");
    if (!f) return data;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, got);
    std::fclose(f);
    return data;
}

}  // namespace testsupport
