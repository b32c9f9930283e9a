#include "game/base/ClusterLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace game {

namespace {

// Marks a line may not start with: closing punctuation, small kana and the long-vowel mark,
// which belong to what stands before them.
constexpr std::array<std::string_view, 40> kNoLineStart = {
    "、", "。", "，", "．", "！", "？", "：", "；", "）", "」", "』", "】", "〉", "》",
    "…",  "・", "ー", "〜", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ",
    "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "!",  "?",  ",",  ".",
};
// Marks a line may not end with: opening brackets, which belong to what follows them.
constexpr std::array<std::string_view, 7> kNoLineEnd = {"（", "「", "『", "【", "〈", "《", "("};
// Where a reader pauses: a break just after one of these reads best.
constexpr std::array<std::string_view, 16> kPauseAfter = {"、", "。", "，", "！", "？", "：", "；", "」",
                                                          "』", "）", " ",  "!",  "?",  ",",  ".",  "·"};

template <size_t N>
bool isOneOf(const std::string& cluster, const std::array<std::string_view, N>& marks) {
    return std::find(marks.begin(), marks.end(), std::string_view(cluster)) != marks.end();
}

}  // namespace

std::string breakClustersIntoLines(const std::vector<std::string>& clusters, int lines) {
    if (lines < 1) lines = 1;
    const size_t count = clusters.size();
    const auto lineCount = static_cast<size_t>(lines);
    // How far (in clusters) a break may move from the even split to land after a pause.
    const double pauseBonus = static_cast<double>(count) / (4.0 * lines) + 0.5;
    std::vector<size_t> starts;  // the first cluster of lines 1 .. lines - 1
    size_t previous = 0;
    for (size_t line = 1; line < lineCount; ++line) {
        const double even = static_cast<double>(count * line) / static_cast<double>(lineCount);
        // Even split as the first lines take the larger shares, the fallback when no break fits.
        size_t best = std::min(count, std::max(previous, static_cast<size_t>(std::ceil(even))));
        if (count >= lineCount) {
            double bestCost = 1e9;
            const size_t last = count - (lineCount - line);  // each later line keeps a cluster
            for (size_t at = previous + 1; at <= last; ++at) {
                if (isOneOf(clusters[at], kNoLineStart) || isOneOf(clusters[at - 1], kNoLineEnd)) continue;
                double cost = std::fabs(static_cast<double>(at) - even);
                if (isOneOf(clusters[at - 1], kPauseAfter)) cost -= pauseBonus;
                // Ties go to the later break: the upper line is the longer one.
                if (cost <= bestCost) {
                    bestCost = cost;
                    best = at;
                }
            }
        }
        starts.push_back(best);
        previous = best;
    }
    std::string out;
    size_t next = 0;
    for (size_t line = 0; line < lineCount; ++line) {
        const size_t end = line + 1 < lineCount ? starts[line] : count;
        for (; next < end; ++next) out += clusters[next];
        if (line + 1 < lineCount) out += '\n';
    }
    return out;
}

}  // namespace game
