#pragma once
// A store flooded with long lists: what the game reads and what it writes when every key it
// reads holds a list far longer than any it keeps.
#include <functional>
#include <set>
#include <string>

namespace testsupport {

// `entry` repeated and joined by "*" (a stored list) up to at least `bytes` bytes.
std::string longList(const std::string& entry, size_t bytes);

// The keys of the settings store that `run` reads (every get, hasKey and increment).
std::set<std::string> keysReadBy(const std::function<void()>& run);

// The keys of the store file in `folder`, read from the file itself.
std::set<std::string> keysInStoreFile(const std::string& folder);

}  // namespace testsupport
