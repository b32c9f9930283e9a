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

// The same line, and with `passes` a second one: "passes" followed by "K PAID HELD" for each
// item number K a season pass claim can pay, PAID what the passes' claimed marks paid of it
// (game/passes/PassClaimsPaid.h) and HELD the wallet's or inventory's count ("passes ?" for a
// damaged file). Compared with the same line at an earlier moment, HELD gained at least what
// PAID gained unless something was spent, and no more than PAID gained plus what else paid.
int printStoreCheck(const std::string& folder, bool passes);

}  // namespace runner
