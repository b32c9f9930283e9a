#pragma once
// A fresh folder under $TMPDIR (or /tmp), or under a given folder, for one test, removed with
// everything in it when the object goes away.
#include <string>

namespace testsupport {

class TempDir {
public:
    // `under` "" is $TMPDIR, or /tmp without it.
    explicit TempDir(const std::string& prefix = "engine-test", const std::string& under = "");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // "" when the folder could not be made.
    bool ok() const { return !path_.empty(); }
    // Absolute, ends with '/'.
    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const { return path_ + relative; }

    // Writes `content` to a file below the folder, making parent folders; true on success.
    bool write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;

private:
    std::string path_;
};

}  // namespace testsupport
