#pragma once
// The cipher of the built-in layout-name table, shared by the tool that writes the table
// into the program and by the launch that deciphers it. Header only: the tool includes it
// without linking the game. Each byte of an entry is XOR-ed with a key byte mixed from the
// entry number and the byte's offset, so equal names look different in the program and the
// same call both enciphers and deciphers.
#include <cstdint>

namespace game {

inline constexpr int kLayoutNameTableEntries = 3800;
inline constexpr int kLayoutNameEntryBytes = 64;

constexpr uint8_t layoutNameKeyByte(int entry, int offset) {
    uint32_t x = 0x2545F491u ^ (static_cast<uint32_t>(entry) * 0x9E3779B1u) ^
                 (static_cast<uint32_t>(offset) * 0x85EBCA77u);
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return static_cast<uint8_t>(x);
}

inline void applyLayoutNameCipher(unsigned char* entry, int index) {
    for (int offset = 0; offset < kLayoutNameEntryBytes; ++offset) {
        entry[offset] = static_cast<unsigned char>(entry[offset] ^ layoutNameKeyByte(index, offset));
    }
}

namespace detail {
// Written by tools/layout_name_table from assets/layout-names.txt, enciphered.
extern unsigned char layoutNameTable[kLayoutNameTableEntries][kLayoutNameEntryBytes];
}  // namespace detail

}  // namespace game
