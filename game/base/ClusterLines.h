#pragma once
// Breaks a text written without spaces between words (Chinese, Japanese, Thai ...) into a given
// number of lines at character clusters. Lines come out about equally long, but a break moves a
// little towards a point where a reader pauses (after "、", "。", "！", a space ...), and never
// falls where a line would start with a closing mark, a small kana or the long-vowel mark, or end
// with an opening bracket: "ありがとう！パックが届きました。" reads "ありがとう！" over
// "パックが届きました。", not "ありがとう！パッ" over "クが届きました。".
#include <string>
#include <vector>

namespace game {

// `clusters` joined with "\n" between exactly `lines` lines (some may be empty when there are
// fewer clusters than lines). `lines` below 1 counts as 1.
std::string breakClustersIntoLines(const std::vector<std::string>& clusters, int lines);

}  // namespace game
