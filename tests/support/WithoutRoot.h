#pragma once
// Gives up root's right to write anywhere for a scope, so that file modes count: a root process
// becomes the unprivileged "nobody" until the object goes away. Tests that need a folder the
// game cannot write check canWrite() afterwards, so that one run where root could not give its
// right up fails instead of passing without testing anything.
#include <sys/types.h>

#include <string>

namespace testsupport {

class WithoutRoot {
public:
    WithoutRoot();
    ~WithoutRoot();
    WithoutRoot(const WithoutRoot&) = delete;
    WithoutRoot& operator=(const WithoutRoot&) = delete;

    // Whether a new file can be made in `folder` (the file is removed again).
    static bool canWrite(const std::string& folder);

private:
    static constexpr uid_t kNobody = 65534;
    bool wasRoot_;
};

}  // namespace testsupport
