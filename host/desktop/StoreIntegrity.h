#pragma once
// --check-store: tells whether the settings database a run left behind is whole, and what it
// holds for the current level and the wallet. Crash tests run it after every kill.
#include <string>

namespace runner {

// SQLite's integrity check of the database file in `folder`, joined into one line ("ok" when
// whole); false with the reason in `result` when the file is missing or cannot be opened.
bool checkDatabaseIntegrity(const std::string& folder, std::string& result);

// Prints "store <integrity> levelId <v> goldCount <v>" on stdout (a missing key reads "none",
// values of a damaged file "?"). The exit code: 0 when the file is whole, 1 otherwise.
int printStoreCheck(const std::string& folder);

}  // namespace runner
