#include "game/base/LayoutNames.h"

#include <cstring>

#include "game/base/LayoutNameCipher.h"

namespace game {

static_assert(kLayoutNameCount == kLayoutNameTableEntries && kLayoutNameBytes == kLayoutNameEntryBytes);

namespace {
bool g_deciphered = false;
}  // namespace

void decipherLayoutNames() {
    if (g_deciphered) return;
    g_deciphered = true;
    for (int n = 0; n < kLayoutNameCount; ++n) applyLayoutNameCipher(detail::layoutNameTable[n], n);
}

bool layoutNamesDeciphered() { return g_deciphered; }

std::string layoutName(int n) {
    if (n < 0 || n >= kLayoutNameCount) return {};
    decipherLayoutNames();
    const char* entry = reinterpret_cast<const char*>(detail::layoutNameTable[n]);
    // The tool ends every name inside its 64 bytes; stop at the end all the same.
    return std::string(entry, strnlen(entry, kLayoutNameBytes));
}

}  // namespace game
