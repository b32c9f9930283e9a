/*
 * Lowers the effective user id for a scope and raises it again, and probes a folder by making a
 * file.
 */
#include "tests/support/WithoutRoot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace testsupport {

WithoutRoot::WithoutRoot() : wasRoot_(geteuid() == 0) {
    if (wasRoot_ && seteuid(kNobody) != 0) wasRoot_ = false;
}

WithoutRoot::~WithoutRoot() {
    if (wasRoot_ && seteuid(0) != 0) std::perror("seteuid");
}

bool WithoutRoot::canWrite(const std::string& folder) {
    const std::string probe = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "write-probe";
    // O_EXCL refuses an existing file, so the unlink below removes only the probe made here.
    const int fd = open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

}  // namespace testsupport
