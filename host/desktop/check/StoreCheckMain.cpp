// game_store_check DATA_DIR: the line of `game_runner --check-store`, from a program that loads
// none of SDL's libraries. The crash-consistency run checks the store after every kill, and the
// runner spends longer loading them than the check takes.
#include <cstdio>

#include "host/desktop/StoreIntegrity.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: game_store_check DATA_DIR\n");
        return 2;
    }
    return runner::printStoreCheck(argv[1]);
}
