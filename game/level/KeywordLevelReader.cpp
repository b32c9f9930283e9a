#include "game/level/KeywordLevelReader.h"

#include <algorithm>

#include "game/level/LevelParsing.h"

namespace game {

using levelparse::split;
using levelparse::toInt;

namespace {

bool isNumber(std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "", "code", "code/" or "code/extra". Numbers inside keyword lines read leniently, but a line
// of six or more tokens that are not cells is no level: that is how damaged or foreign text
// shows itself.
bool isCellToken(std::string_view token) {
    if (!token.empty() && token.back() == '\r') token.remove_suffix(1);
    if (token.empty()) return true;
    size_t slash = token.find('/');
    if (slash == std::string_view::npos) return isNumber(token);
    std::string_view extra = token.substr(slash + 1);
    return isNumber(token.substr(0, slash)) && (extra.empty() || isNumber(extra));
}

// A grid cell "code" or "code/extra"; a missing or empty extra is 0.
void readCell(std::string_view token, int& code, int& extra) {
    size_t slash = token.find('/');
    code = toInt(token.substr(0, slash));
    extra = slash == std::string_view::npos ? 0 : toInt(token.substr(slash + 1));
}

void applyKeyword(std::string_view key, std::string_view value, LevelRecord& r, bool& sizeSeen) {
    if (key == "MODE") {
        r.mode = toInt(value);
    } else if (key == "SIZE") {
        auto parts = split(value, '/');
        if (parts.size() >= 2) {
            r.cx = toInt(parts[0]);
            r.cy = toInt(parts[1]);
            sizeSeen = true;
        }
    } else if (key == "LIMIT") {
        auto parts = split(value, '/');
        if (parts.size() >= 2) r.bottomBubbleCounts = toInt(parts[1]);
    } else if (key == "STARS") {
        auto parts = split(value, '/');
        if (parts.size() >= 3) {
            int c = toInt(parts[2]);
            r.starScores = {levelparse::oneThird(c), levelparse::twoThirds(c), c};
        }
    } else if (key == "DIFFICULT") {
        r.difficulty = toInt(value);
    } else if (key == "OrderColor") {
        for (char letter : value) {
            switch (letter) {
            case 'r': r.orderColors.push_back(BubbleColors::Red); break;
            case 'y': r.orderColors.push_back(BubbleColors::Yellow); break;
            case 'g': r.orderColors.push_back(BubbleColors::Green); break;
            case 'b': r.orderColors.push_back(BubbleColors::Blue); break;
            default: break;
            }
        }
    } else if (key == "RANDOMCOLOR") {
        auto parts = split(value, '/');
        // Position j (from 1) switches color j on; there are no colors past cyan.
        for (size_t j = 1; j <= parts.size() && j <= static_cast<size_t>(BubbleColors::Cyan); ++j)
            if (toInt(parts[j - 1]) > 0) r.randomColors.push_back(toColor(static_cast<int>(j)));
    }
}

}  // namespace

bool KeywordLevelReader::parse(std::string_view text, int level, LevelRecord& r) {
    bool sizeSeen = false;
    size_t width = 0;
    bool anyBubble = false;
    for (std::string_view line : split(text, '\n')) {
        auto tokens = split(line, ' ');
        if (tokens.size() > 5) {
            if (tokens.size() > static_cast<size_t>(kMaxLevelColumns)) return false;
            if (r.bubbles.size() >= static_cast<size_t>(kMaxLevelRows)) return false;
            std::vector<int> codes, extras;
            codes.reserve(tokens.size());
            extras.reserve(tokens.size());
            for (std::string_view token : tokens) {
                if (!isCellToken(token)) return false;
                int code = 0, extra = 0;
                readCell(token, code, extra);
                anyBubble = anyBubble || code != 0;
                codes.push_back(code);
                extras.push_back(extra);
            }
            width = std::max(width, codes.size());
            r.bubbles.push_back(std::move(codes));
            r.bubbleExtras.push_back(std::move(extras));
        } else if (tokens.size() >= 2) {
            applyKeyword(tokens[0], tokens[1], r, sizeSeen);
        }
    }
    if (r.bubbles.empty() || !anyBubble) return false;
    // The board takes its width from the first row and reads every row that far: make the grid
    // rectangular so a shorter later row can never be read past its end.
    for (size_t i = 0; i < r.bubbles.size(); ++i) {
        r.bubbles[i].resize(width, 0);
        r.bubbleExtras[i].resize(width, 0);
    }
    if (!sizeSeen) {
        r.cx = static_cast<int>(width);
        r.cy = static_cast<int>(r.bubbles.size());
    } else if (r.cx < 0 || r.cx > kMaxLevelColumns || r.cy < 0 || r.cy > kMaxLevelRows) {
        return false;
    }
    r.boosterFills = {level >= 5 ? 20.0f : 0.0f, 0.0f, level >= 11 ? 7.0f : 0.0f, 0.0f};
    return true;
}

}  // namespace game
