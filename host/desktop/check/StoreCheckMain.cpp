// game_store_check DATA_DIR [passes]: the line of `game_runner --check-store`, from a program
// that loads none of SDL's libraries (the crash-consistency run checks the store after every
// kill, and the runner spends longer loading them than the check takes); with `passes` also
// the line of what the season passes' claimed marks paid and the goods held.
#include <cstdio>
#include <cstring>

#include "host/desktop/StoreIntegrity.h"

int main(int argc, char** argv) {
    const bool passes = argc == 3 && std::strcmp(argv[2], "passes") == 0;
    if (argc != 2 && !passes) {
        std::fprintf(stderr, "usage: game_store_check DATA_DIR [passes]\n");
        return 2;
    }
    return runner::printStoreCheck(argv[1], passes);
}
