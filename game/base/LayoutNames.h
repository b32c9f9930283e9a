#pragma once
// The built-in layout-name table: 3,800 names (layout files and child-node names) of at most
// 64 bytes, addressed by entry number. The program carries it enciphered; it is deciphered in
// place once, at launch (loadStringTables), and read as plain names from then on.
#include <string>

namespace game {

inline constexpr int kLayoutNameCount = 3800;
inline constexpr int kLayoutNameBytes = 64;

// Deciphers the table once; later calls do nothing. layoutName deciphers on first use too,
// so nothing reads a scrambled name.
void decipherLayoutNames();
bool layoutNamesDeciphered();
// A copy of entry n up to its terminating zero; "" for n outside 0..3799.
std::string layoutName(int n);

}  // namespace game
