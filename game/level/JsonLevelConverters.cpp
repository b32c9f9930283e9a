/*
 * Converts two JSON level formats into the same LevelRecord. parseRows reads rows of
 * comma-separated text tokens, each cut into pieces by cutToken and turned into type, sub type,
 * data value and overlay by cellToken; parseBubbleList reads bubbles that already carry those
 * numbers. Both use a board 12 columns wide and the same booster fills. When either returns false
 * the record may be partly filled and should be dropped.
 */
#include "game/level/JsonLevelConverters.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "game/level/LevelDataStore.h"
#include "game/level/LevelParsing.h"

namespace game {

using levelparse::split;

namespace {

struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

constexpr int kConverterColumns = 12;
// The highest row key tried, not a count: the loop runs from \"0\" to \"150\" inclusive.
constexpr int kRowKeys = 150;

const cJSON* item(const cJSON* object, const char* key) {
    return cJSON_IsObject(object) ? cJSON_GetObjectItem(object, key) : nullptr;
}

int intOr(const cJSON* object, const char* key, int fallback) {
    const cJSON* v = item(object, key);
    return cJSON_IsNumber(v) ? v->valueint : fallback;
}

std::string stringOr(const cJSON* object, const char* key) {
    const cJSON* v = item(object, key);
    return cJSON_IsString(v) && v->valuestring ? v->valuestring : "";
}

// One-character color piece: "0" to "5".
bool shortColorCode(std::string_view piece, int& code) {
    // Indexed by the digit: \"0\" gives 27, \"4\" gives 3. Since \"3\" gives 0, a valid code,
    // success is reported through the return value and not through the code.
    static constexpr int kCodes[] = {27, 1, 2, 0, 3, 69};
    if (piece.size() != 1 || piece[0] < '0' || piece[0] > '5') return false;
    code = kCodes[piece[0] - '0'];
    return true;
}

// The pieces only point into the token's text, so that text must outlive them. A piece the token
// does not have stays empty and matches none of the codes compared later.
struct TokenPieces {
    std::string_view c, k, x, p, q, r;
};

TokenPieces cutToken(std::string_view token) {
    TokenPieces t;
    size_t bar = token.find('|');
    // Only a token with exactly one bar is cut at it; with none or several, the whole token is
    // split at underscores below.
    if (bar != std::string_view::npos && token.find('|', bar + 1) == std::string_view::npos) {
        std::string_view left = token.substr(0, bar), right = token.substr(bar + 1);
        auto l = split(left, '_');
        auto rt = split(right, '_');
        // A color alone on the left lets the right side choose its role by its number of pieces:
        // three go to q, one to r, anything else to k. So \"1|0_0\" has color 1 and kind \"0_0\".
        if (l.size() == 1) {
            t.c = left;
            if (rt.size() == 3) t.q = right;
            else if (rt.size() == 1) t.r = right;
            else t.k = right;
        } else if (l.size() == 3 || l.size() == 2) {
            // Here the left side already names the kind: \"1_2|1_2_0\" gives k 1, c 2 and q
            // \"1_2_0\". A right side without three pieces goes to p, so \"0_0\" means an overlay
            // here and not a kind.
            t.k = l[0];
            if (l.size() == 3) {
                t.x = l[1];
                t.c = l[2];
            } else {
                t.c = l[1];
            }
            if (rt.size() == 3) t.q = right;
            else t.p = right;
        } else {
            t.c = left;
            t.k = right;
        }
        return t;
    }
    auto parts = split(token, '_');
    if (parts.size() == 3) {
        t.k = parts[0];
        // Kind 13 has its color in the middle: \"13_2_0\" gives c 2 and x 0, while \"8_4_2\" gives
        // x 4 and c 2.
        if (t.k == "13") {
            t.c = parts[1];
            t.x = parts[2];
        } else {
            t.x = parts[1];
            t.c = parts[2];
        }
    } else if (parts.size() == 2) {
        t.k = parts[0];
        t.c = parts[1];
    } else {
        // One piece, or more than three, is taken whole as the color; text that is no known code
        // then leaves the type at 0.
        t.c = token;
    }
    return t;
}

// Runs on a cell whose typeID already holds the color. Kinds that set normalBubbleSubType keep
// that color, while those that set typeID replace it: \"1_2\" stays type 2 with sub type 200, but
// \"2_2\" becomes type 10. An unknown kind changes nothing.
void applyKind(const TokenPieces& t, BubbleData& d) {
    const std::string_view k = t.k;
    int code = 0;
    if (k == "1") d.normalBubbleSubType = 200;
    else if (k == "2") d.typeID = 10;
    else if (k == "3") d.typeID = 201;
    else if (k == "4") d.typeID = 11;
    else if (k == "5") {
        // Only colors 1 and 0 have a type of their own here; any other color keeps its plain code.
        if (t.c == "1") d.typeID = 204;
        else if (t.c == "0") d.typeID = 205;
    } else if (k == "6") d.typeID = 206;
    else if (k == "7") d.typeID = 63;
    else if (k == "8") {
        // The second color goes into dataValue: \"8_4_2\" gives type 2 with data value 3. If x is
        // no color digit, dataValue stays -1.
        if (shortColorCode(t.x, code)) d.dataValue = code;
    } else if (k == "9") d.typeID = 207;
    else if (k == "10") d.typeID = 156;
    else if (k == "11") d.typeID = 208;
    else if (k == "12") d.normalBubbleSubType = 209;
    else if (k == "13") d.normalBubbleSubType = t.x == "0" ? 130 : 131;
    else if (k == "14") d.typeID = 225;
    else if (k == "0_0") d.normalBubbleSubType = 87;
    else if (k == "0_1") d.normalBubbleSubType = 86;
    else if (k == "1001") d.normalBubbleSubType = 51;
    else if (k == "2001") d.typeID = 6;
    else if (k == "2002") d.typeID = 5;
    else if (k == "2003") d.typeID = 7;
    else if (k == "1004") {
        // The color code has to be saved before typeID is overwritten: \"1004_1_2\" ends with type
        // 203 and data value 2.
        d.dataValue = d.typeID;
        if (t.x == "1") d.typeID = 203;
        else if (t.x == "0") d.typeID = 202;
    }
}

// cutToken fills at most one of p, q and r for a token, so these tests do not overwrite each
// other's result. Text that matches none leaves overlays at -1.
void applyOverlayPieces(const TokenPieces& t, BubbleData& d) {
    if (t.p == "0_0") d.overlays = 87;
    else if (t.p == "0_1") d.overlays = 86;

    static constexpr struct {
        const char* text;
        int code;
    } kVineCodes[] = {{"1_2_0", 210}, {"1_2_1", 210}, {"1_1_0", 211}, {"1_0_0", 212}, {"1_1_3", 213},
                      {"1_0_3", 214}, {"1_1_2", 215}, {"1_0_2", 216}, {"1_1_1", 217}, {"1_0_1", 218},
                      {"1_1_5", 219}, {"1_0_5", 220}, {"1_1_4", 221}, {"1_0_4", 222}};
    for (const auto& entry : kVineCodes)
        if (t.q == entry.text) d.overlays = entry.code;

    if (t.r == "2") d.overlays = 223;
    else if (t.r == "3") d.overlays = 224;
}

}  // namespace

BubbleData JsonLevelConverters::cellToken(std::string_view token) {
    BubbleData d;
    d.dataValue = -1;
    d.normalBubbleSubType = -1;
    d.overlays = -1;
    d.randomBubbleId = -1;
    d.typeID = 0;
    TokenPieces t = cutToken(token);
    int code = 0;
    if (shortColorCode(t.c, code)) d.typeID = code;
    else if (t.c == "2001") d.typeID = 6;
    else if (t.c == "2002") d.typeID = 5;
    else if (t.c == "2003") d.typeID = 7;
    // Must follow the color step, since some kinds replace the color's type and kind 1004 copies
    // it.
    applyKind(t, d);
    applyOverlayPieces(t, d);
    return d;
}

bool JsonLevelConverters::parseRows(std::string_view json, std::string_view scoreText, int level, LevelRecord& r) {
    // The tree is freed on every return path. The pointers taken from it below are borrowed and
    // end with this call.
    JsonPtr root(cJSON_ParseWithLength(json.data(), json.size()));
    const cJSON* levelJson = item(root.get(), "1");
    const cJSON* rows = item(levelJson, "1");
    if (!cJSON_IsObject(rows)) return false;

    r.mode = BoardMode::kCollectGems;
    int modeCode = intOr(root.get(), "3", 0);
    // The file's numbers are not those of BoardMode: 2 means kWalkingPath, which is 1. Any other
    // number, or none, leaves the gem mode.
    if (modeCode == 2) r.mode = BoardMode::kWalkingPath;
    else if (modeCode == 3) r.mode = BoardMode::kMirrorBosses;
    r.cx = kConverterColumns;
    r.cy = 0;

    for (int j = 0; j <= kRowKeys; ++j) {
        char key[16];
        std::snprintf(key, sizeof key, "%d", j);
        const cJSON* row = item(rows, key);
        if (!cJSON_IsString(row) || !row->valuestring) continue;
        auto tokens = split(row->valuestring, ',');
        // A row needs at least 11 tokens, empty ones included; a shorter one is skipped without
        // failing the level.
        if (tokens.size() <= 10) continue;
        for (size_t i = 0; i < tokens.size(); ++i) {
            // Tested before the width, so empty tokens past column 12 do no harm while a filled
            // one there rejects the level.
            if (tokens[i].empty()) continue;
            if (i >= static_cast<size_t>(kConverterColumns)) return false;
            BubbleData cell = cellToken(tokens[i]);
            cell.grid_x = static_cast<int>(i);
            cell.grid_y = j;
            // Follows the row key, so skipped rows below the highest used one still count towards
            // the height.
            r.cy = std::max(r.cy, j + 1);
            // Looks at the final typeID, after the kind was applied, and lists each color once in
            // the order it is first met.
            BubbleColors color = LevelDataStore::colorFromLevelCode(cell.typeID);
            if (color != BubbleColors::None &&
                std::find(r.randomColors.begin(), r.randomColors.end(), color) == r.randomColors.end())
                r.randomColors.push_back(color);
            r.bubbleDatas.push_back(std::move(cell));
        }
    }
    if (r.bubbleDatas.empty()) return false;
    // Turns the rows upside down: with cy 5, key 0 becomes row 4 and key 4 becomes row 0. It needs
    // the final cy, so it cannot be done inside the loop above.
    for (BubbleData& cell : r.bubbleDatas) cell.grid_y = r.cy - 1 - cell.grid_y;

    r.starScores = {100, 500};
    auto scoreParts = split(scoreText, '/');
    // Only the third part of the score text is used: \"10/20/900\" gives 100, 500 and 900. With
    // fewer parts two star scores remain, too few for the score bar to fill towards.
    if (scoreParts.size() >= 3) r.starScores.push_back(levelparse::toInt(scoreParts[2]));
    r.bottomBubbleCounts = intOr(levelJson, "2", 0);

    std::string order = stringOr(levelJson, "3");
    if (!order.empty()) {
        for (auto part : split(order, ',')) {
            BubbleColors color = BubbleColors::None;
            // These numbers differ from BubbleColors, where Green is 3 and not 4, so a cast would
            // pick wrong colors. Numbers not listed are skipped: \"1,3,4\" gives Red, Green.
            switch (levelparse::toInt(part)) {
            case 1: color = BubbleColors::Red; break;
            case 2: color = BubbleColors::Yellow; break;
            case 4: color = BubbleColors::Green; break;
            case 5: color = BubbleColors::Purple; break;
            default: break;
            }
            if (color == BubbleColors::None) continue;
            r.orderColors.push_back(color);
            r.tmpColors.push_back(color);
        }
    }
    // The first fill starts at level 5 and the third at level 11, so level 7 gets 20, 0, 0, 0.
    r.boosterFills = {level >= 5 ? 20.0f : 0.0f, 0.0f, level >= 11 ? 7.0f : 0.0f, 0.0f};
    return true;
}

bool JsonLevelConverters::parseBubbleList(std::string_view json, int level, LevelRecord& r) {
    JsonPtr root(cJSON_ParseWithLength(json.data(), json.size()));
    const cJSON* list = item(root.get(), "bubbles");
    if (!cJSON_IsArray(list)) return false;
    r.cx = kConverterColumns;
    r.cy = 0;
    for (const cJSON* b = list->child; b; b = b->next) {
        const cJSON* x = item(b, "x");
        const cJSON* y = item(b, "y");
        // One bubble without a numeric position rejects the whole level, unlike the optional
        // fields below, which have fallbacks.
        if (!cJSON_IsNumber(x) || !cJSON_IsNumber(y)) return false;
        BubbleData cell;
        cell.grid_x = x->valueint;
        cell.grid_y = y->valueint;
        // Checked before cy is raised, so the height stays within the level bounds. Rows are kept
        // as read here, not turned over as in parseRows.
        if (cell.grid_x < 0 || cell.grid_x >= r.cx || cell.grid_y < 0 || cell.grid_y >= kMaxLevelRows) return false;
        if (r.bubbleDatas.size() >= static_cast<size_t>(kMaxLevelCells)) return false;
        cell.typeID = intOr(b, "tId", 0);
        cell.dataValue = intOr(b, "dV", -1);
        cell.normalBubbleSubType = intOr(b, "nBST", 0);
        cell.randomBubbleId = intOr(b, "rBId", -1);
        cell.overlays = -1;
        cell.d = stringOr(b, "d");
        cell.o = stringOr(b, "o");
        r.cy = std::max(r.cy, cell.grid_y + 1);
        r.bubbleDatas.push_back(std::move(cell));
    }
    if (r.bubbleDatas.empty()) return false;

    if (const cJSON* stars = item(root.get(), "stars"); cJSON_IsArray(stars))
        for (const cJSON* v = stars->child; v; v = v->next)
            if (cJSON_IsNumber(v)) r.starScores.push_back(v->valueint);
    r.bottomBubbleCounts = intOr(root.get(), "rB", 0);

    static constexpr struct {
        const char* key;
        BubbleColors color;
    } kStartColors[] = {{"rSC", BubbleColors::Red},   {"bSC", BubbleColors::Blue},    {"ySC", BubbleColors::Yellow},
                         {"gSC", BubbleColors::Green}, {"puSC", BubbleColors::Purple}, {"piSC", BubbleColors::Pink}};
    for (const auto& entry : kStartColors) {
        const cJSON* v = item(root.get(), entry.key);
        // Any amount above zero adds the color, even a fraction such as 0.5, which valueint would
        // cut to 0. The colors follow the table's order, not the file's.
        if (cJSON_IsNumber(v) && v->valuedouble > 0) r.randomColors.push_back(entry.color);
    }
    r.boosterFills = {level >= 5 ? 20.0f : 0.0f, 0.0f, level >= 11 ? 7.0f : 0.0f, 0.0f};
    return true;
}

}  // namespace game
