/*
 * Forks a child that plays a change on the store and leaves through _exit, and hands its exit code
 * to the waiting parent.
 */
#include "tests/support/KilledChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/SettingsStore.h"

namespace testsupport {

int playInChildKilledAtWrite(const std::string& folder, int killAtWrite, const std::function<void()>& play) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.close();
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (!store.open(folder)) _exit(2);
        int writes = 0;
        store.setWriteObserver([&writes, killAtWrite] {
            // With killAtWrite 3 the count goes 1, 2, 3 and the third write ends the child; 0
            // never matches, as counting starts at 1.
            if (++writes == killAtWrite) _exit(kKilledAtWrite);
        });
        play();
        _exit(kPlayedOut);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testsupport
