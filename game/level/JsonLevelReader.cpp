/*
 * Turns the descrambled JSON of one level into a LevelRecord. parse reads the required numbers
 * first, then the boss block, then the board cells, whose pieces pass through buildCell and
 * applyPiece while a CellContext carries colors, gem count and boss flag along. Repetition, gem
 * goal, star scores and colors follow, and the checks against the board come last because they
 * need its final height. The record is filled in place, so a false result leaves it half written
 * and the caller must drop it.
 */
#include "game/level/JsonLevelReader.h"

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "game/level/ConfigCellRules.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

using engine::JsonItems;
using engine::JsonValue;

// Level files have always been read with names in any case. Members of anything but an
// object read as missing, as do the members of a missing value.
constexpr JsonValue::Names kNames = JsonValue::Names::AnyCase;

JsonValue item(JsonValue object, std::string_view key) { return object.member(key, kNames); }

bool readInt(JsonValue object, std::string_view key, int& out) { return item(object, key).readInt(out); }

int intOr(JsonValue object, std::string_view key, int fallback) { return item(object, key).intOr(fallback); }

// The colors a level uses, in ascending order as they are offered: a bit each, for the color
// codes are small.
class ColorSet {
public:
    static constexpr int kLimit = 32;
    void insert(int color) {
        if (color >= 0 && color < kLimit) bits_ |= 1u << color;
    }
    // The color must lie in 0..31, since a shift by the full width or more is undefined; the loop
    // in parse stops at kLimit.
    bool contains(int color) const { return (bits_ >> color & 1u) != 0; }
    int size() const { return std::popcount(bits_); }

private:
    uint32_t bits_ = 0;
};

// One context serves all cells of a board, so the first boss piece can be told from later ones and
// gems add up. A thrown bubble gets a context of its own with no color set, which keeps its colors
// out of the level's.
struct CellContext {
    bool cellsOnly = true;  // gem and boss pieces count only on board cells
    bool bossSeen = false;
    int gemsCounted = 0;
    ColorSet* colors = nullptr;
};

// Color code of the pieces: 1 red, 2 blue, 3 yellow, 4 green, 5 purple; 0 (or any other
// code) leaves the color unset.
BubbleColors pieceColor(int code) { return LevelDataStore::colorFromDigitCode(code); }

void addTop(BubbleConfigData& cell, BubbleTopKind kind) { cell.tops.push_back({kind, -1}); }

// "c" is the first color and "sc" the second, but "sc" counts only when "c" is not a number. For
// id 31, {sc: 3} gives a yellow second color and a random first one, while {c: 2, sc: 3} gives
// blue with a random second color.
void applyColorPiece(int id, bool hasParams, JsonValue c, JsonValue sc, BubbleConfigData& cell, CellContext& ctx) {
    bool hasColor = c.isNumber();
    if (id == 31) {
        BubbleColors second = BubbleColors::None;
        if (hasParams && !hasColor) second = pieceColor(sc.intOr(0));
        if (second == BubbleColors::None) addTop(cell, BubbleTopKind::RandomSecondColor);
        else cell.color2 = second;
    }
    cell.type = BubbleKind::kColor;
    BubbleColors color = hasColor ? pieceColor(c.integer()) : BubbleColors::None;
    if (color == BubbleColors::None) {
        cell.color = BubbleColors::None;
        addTop(cell, BubbleTopKind::RandomColor);
    } else {
        cell.color = color;
        if (ctx.colors) ctx.colors->insert(toInt(color));
    }
}

// Pieces and their parameters are the many small objects of a level: each is read in one
// pass over its members.
constexpr std::array<std::string_view, 2> kPieceKeys = {"id", "p"};
constexpr std::array<std::string_view, 4> kParamKeys = {"d", "s", "c", "sc"};
constexpr std::array<std::string_view, 2> kCellKeys = {"p", "b"};

// Applies one piece to the cell. Pieces that set a type overwrite the type of earlier ones, so
// with ids 3 and 5 in one cell the later wins, while tops accumulate. A piece without an integer
// id is skipped whole, parameters included.
void applyPiece(JsonValue piece, BubbleConfigData& cell, CellContext& ctx) {
    const auto [idValue, paramsValue] = piece.members(kPieceKeys, kNames);
    int id = 0;
    if (!idValue.readInt(id)) return;
    const auto params = paramsValue.members(kParamKeys, kNames);
    int value = 0;
    // "d" and "s" share one slot; "s" is read second and wins when both are present. The slot is
    // set before the id is looked at, so even a piece of unknown id can change it.
    if (params[0].readInt(value)) cell.param = value;
    if (params[1].readInt(value)) cell.param = value;
    switch (id) {
    case 0:
    case 31: applyColorPiece(id, paramsValue.isObject(), params[2], params[3], cell, ctx); break;
    case 3: cell.type = BubbleKind::kStone; break;
    case 4: addTop(cell, BubbleTopKind::Shell); break;
    case 5: cell.type = BubbleKind::kBlast; break;
    case 6: cell.type = BubbleKind::kCounter; break;
    case 7: cell.type = BubbleKind::kWaterBall; break;
    case 8: addTop(cell, BubbleTopKind::Fly); break;
    case 14: addTop(cell, BubbleTopKind::ExtraShots); break;
    case 15: cell.type = BubbleKind::kColorless; break;
    case 16: addTop(cell, BubbleTopKind::Net); break;
    case 19:
        if (ctx.cellsOnly) {
            addTop(cell, BubbleTopKind::Gem);
            ++ctx.gemsCounted;
        }
        break;
    case 21:
        if (ctx.cellsOnly) {
            // The first boss piece on the board gets type 52 and later ones 53, so the order of
            // cells in the file decides.
            cell.type = ctx.bossSeen ? 53 : 52;
            ctx.bossSeen = true;
        }
        break;
    case 25: cell.type = BubbleKind::kDirection; break;
    case 26: cell.type = BubbleKind::kBottle; break;
    case 27: addTop(cell, BubbleTopKind::Cover); break;
    case 34: addTop(cell, BubbleTopKind::Ice); break;
    case 35: addTop(cell, BubbleTopKind::SnowMonster); break;
    case 36: cell.type = BubbleKind::kPlain18; break;
    case 37: cell.type = BubbleKind::kSign; break;
    case 38: cell.type = BubbleKind::kFireworks; break;
    case 39: cell.type = BubbleKind::kLoop17; break;
    case 40: addTop(cell, BubbleTopKind::Octopus); break;
    case 41: cell.type = BubbleKind::kPlain15; break;
    case 42: cell.type = BubbleKind::kWorm; break;
    case 43: cell.type = BubbleKind::kBubblifier; break;
    default: break;  // pieces of no known kind add nothing
    }
}

// False when `pieces` is not an array.
bool buildCell(JsonValue pieces, BubbleConfigData& cell, CellContext& ctx) {
    // A missing list is refused, but an empty one passes and leaves the cell at its defaults. On
    // false parse gives up the level, while readBossSettings just skips the entry.
    if (!pieces.isArray()) return false;
    for (JsonValue piece : pieces.items()) applyPiece(piece, cell, ctx);
    return true;
}

// The integer of a number as a whole percent. The small guard keeps 0.29 x 100 from
// truncating to 28.
int toPercent(double probability) {
    double percent = std::trunc(probability * 100.0 + 1e-9);
    // Written as a negated comparison so that NaN, which is not greater than anything, also ends
    // at the lower bound instead of reaching the cast, which is undefined for values an int cannot
    // hold.
    if (!(percent > INT_MIN / 2.0)) return INT_MIN / 2;
    if (percent > INT_MAX / 2.0) return INT_MAX / 2;
    return static_cast<int>(percent);
}

enum class RoutePoint { Unset, Ok, OffBoard };

// A point is [x, y] where -1 means "not yet set", so a later element fills that coordinate.
RoutePoint readRoutePoint(JsonValue point, engine::Vec2& out) {
    if (!point.isArray()) return RoutePoint::Unset;
    // [3, -1, 6] gives (3, 6): the -1 lands in y, which still counts as unset, and 6 then fills
    // it. Elements that are not numbers are passed over.
    int x = -1, y = -1;
    for (JsonValue v : point.items()) {
        if (x != -1 && y != -1) break;
        if (!v.isNumber()) continue;
        if (x == -1)
            x = v.integer();
        else
            y = v.integer();
    }
    if (x < 0 || y < 0) return RoutePoint::Unset;
    // The exact board check comes once the board's height is known.
    if (x >= kMaxLevelColumns || y >= kMaxLevelRows) return RoutePoint::OffBoard;
    out = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return RoutePoint::Ok;
}

}  // namespace

// Collects the block in a local BossData and moves it into the record at the end, but appends the
// route start cells to the record directly. parse calls this before it reads the board cells, so
// the starts come first in the list and do not raise the board's height.
bool JsonLevelReader::readBossSettings(JsonValue gmp, LevelRecord& r) {
    BossData boss;
    if (!readInt(gmp, "bl", boss.lives)) return false;
    boss.glowwormRate = intOr(gmp, "glowwormRate", 13);
    JsonValue rct = item(gmp, "rct");
    JsonValue rp = item(gmp, "rp");
    if (!rct.isObject() || !rp.isArray()) return false;

    // Percent per id, with the rest going to id 0: rates of 0.3 for id 5 and 0.25 for id 7 give
    // (5, 30), (7, 25) and (0, 45).
    std::vector<std::pair<int, int>> rates;
    JsonValue ri = item(item(rct, "rca").at(0), "ri");
    int remainder = 100;
    if (ri.isArray()) {
        for (JsonValue entry : ri.items()) {
            int id = 0;
            JsonValue p = item(entry, "p");
            if (!readInt(entry, "id", id) || !p.isNumber()) continue;
            int rate = toPercent(p.number());
            rates.emplace_back(id, rate);
            remainder -= rate;
            if (remainder < INT_MIN / 2) remainder = INT_MIN / 2;
        }
    }
    // Appended last, so an id 0 listed in "ri" is found first by the search below and takes
    // precedence over the rest.
    rates.emplace_back(0, remainder);

    JsonValue rip = item(rct, "rip");
    if (rip.isArray()) {
        for (JsonValue entry : rip.items()) {
            int id = 0;
            if (!readInt(entry, "id", id)) continue;
            const std::pair<int, int>* rate = nullptr;
            for (const auto& pair : rates)
                if (pair.first == id) {
                    rate = &pair;
                    break;
                }
            // Drops an id that has no rate or one below a whole percent, such as 0.005, which
            // toPercent cuts to 0.
            if (!rate || rate->second < 1) continue;
            BubbleConfigData bubble;
            CellContext ctx;
            ctx.cellsOnly = false;
            if (!buildCell(item(entry, "b"), bubble, ctx)) continue;
            if (boss.throwBubbles.size() >= static_cast<size_t>(kMaxLevelCells)) return false;
            // The two lists run in parallel: entry i of throwRates belongs to entry i of
            // throwBubbles, so push to both or neither.
            boss.throwRates.push_back(rate->second);
            boss.throwBubbles.push_back(std::move(bubble));
        }
    }

    std::set<std::pair<int, int>> starts;
    size_t points = 0;
    for (JsonValue routeJson : rp.items()) {
        if (!routeJson.isArray()) continue;
        std::vector<engine::Vec2> route;
        for (JsonValue point : routeJson.items()) {
            engine::Vec2 p;
            RoutePoint read = readRoutePoint(point, p);
            if (read == RoutePoint::OffBoard) return false;
            if (read == RoutePoint::Unset) continue;
            if (++points > static_cast<size_t>(kMaxLevelCells)) return false;
            route.push_back(p);
        }
        if (route.empty()) continue;
        starts.insert({static_cast<int>(route[0].x), static_cast<int>(route[0].y)});
        boss.routes.push_back(std::move(route));
    }
    for (const auto& [x, y] : starts) {
        BubbleConfigData start;
        start.column = x;
        start.row = y;
        start.type = BubbleKind::kSkull;
        r.bubbleCoinfigDatas.push_back(std::move(start));
    }
    // The move below replaces the whole struct, so the boss cell already in the record has to be
    // carried over.
    boss.bossCell = r.bossSettings.bossCell;
    r.bossSettings = std::move(boss);
    return true;
}

bool JsonLevelReader::parse(std::string_view text, int level, LevelRecord& r) {
    engine::JsonDocument document;
    // Text after the level's object has always been ignored.
    if (!document.parse(text, engine::JsonDocument::After::Anything)) return false;
    JsonValue json = document.root();
    if (!json.isObject()) return false;

    int shots = 0, gm = 0, blockRows = 0, colorCount = 0;
    if (!readInt(json, "q", shots) || !readInt(json, "gm", gm) || !readInt(json, "gl", blockRows) ||
        !readInt(json, "c", colorCount))
        return false;
    JsonValue cells = item(json, "g");
    JsonValue stars = item(json, "sl");
    if (!cells.isArray() || !stars.isArray()) return false;

    r.cx = 11;
    r.cy = 0;
    r.bottomBubbleCounts = shots;
    r.mode = gm == 0   ? BoardMode::kClearBubbles
             : gm == 1 ? BoardMode::kWalkingPath
             : gm == 3 ? BoardMode::kBoss
                       : BoardMode::kCollectGems;
    JsonValue gmp = item(json, "gmp");
    if (r.mode == BoardMode::kBoss && !readBossSettings(gmp, r)) return false;

    int gemGoal = intOr(gmp, "ct", 0);
    int repeat = blockRows >= 1 ? 3 : 0;
    repeat = intOr(item(gmp, "cd"), "repeat", repeat);

    for (JsonValue v : item(json, "pq").items()) {
        if (!v.isNumber()) continue;
        BubbleColors color = LevelDataStore::colorFromDigitCode(v.integer());
        if (color == BubbleColors::None) continue;
        r.orderColors.push_back(color);
        r.tmpColors.push_back(color);
    }

    ColorSet colors;
    CellContext ctx;
    ctx.colors = &colors;
    for (JsonValue cellJson : cells.items()) {
        const auto [place, pieces] = cellJson.members(kCellKeys, kNames);
        JsonItems p = place.items();
        JsonItems::iterator first = p.begin();
        JsonValue column = first != p.end() ? *first : JsonValue();
        // The place needs two elements: with fewer, the missing value fails the number test and
        // the level is refused. Elements past the second are ignored.
        JsonValue row = first != p.end() && ++first != p.end() ? *first : JsonValue();
        if (!column.isNumber() || !row.isNumber()) return false;
        BubbleConfigData cell;
        if (!buildCell(pieces, cell, ctx)) return false;
        cell.column = column.integer();
        cell.row = row.integer();
        if (cell.column < 0 || cell.column >= r.cx || cell.row < 0 || cell.row >= kMaxLevelRows) return false;
        if (r.bubbleCoinfigDatas.size() >= static_cast<size_t>(kMaxLevelCells)) return false;
        if (cell.row + 1 > r.cy) r.cy = cell.row + 1;
        if (cell.type == BubbleKind::kBoss) r.bossSettings.bossCell = engine::Vec2(float(cell.column), float(cell.row));
        r.bubbleCoinfigDatas.push_back(std::move(cell));
    }

    if (repeat >= 2) {
        if (repeat > kMaxLevelRows) return false;
        // Repetition works on an even number of rows, with an odd last row counted once: 9 rows
        // repeated 3 times give 8 * 3 + 1 = 25, and 8 rows give 24.
        int rows = r.cy % 2 == 1 ? r.cy - 1 : r.cy;
        // A block taller than the board would put copies below the enlarged board.
        int block = blockRows > 0 && blockRows < rows ? blockRows : rows;
        int newRows = 0;
        if (static_cast<int64_t>(rows) * repeat + 1 > kMaxLevelRows) return false;
        newRows = rows * repeat + (r.cy % 2 == 1 ? 1 : 0);
        if (!ConfigCellRules::repeatBlock(r.bubbleCoinfigDatas, block, repeat)) return false;
        r.cy = newRows;
    }
    if (r.mode == BoardMode::kCollectGems) ConfigCellRules::fillGemGoal(r.bubbleCoinfigDatas, ctx.gemsCounted, gemGoal);
    if (r.cy <= 11) r.cy = 12;

    for (JsonValue v : stars.items()) {
        if (!v.isNumber()) return false;
        r.starScores.push_back(v.integer());
    }
    if (r.starScores.size() < 3) return false;
    // The first two scores in the file are replaced by one and two thirds of the third: 9000 gives
    // 3000, 6000, 9000. The second goes through 64 bits because doubling a large score could
    // overflow an int.
    r.starScores[0] = r.starScores[2] / 3;
    r.starScores[1] = static_cast<int>(static_cast<int64_t>(r.starScores[2]) * 2 / 3);

    // Fill up to "c" colors (there are only six to offer) in the order 1, 4, 2, 3, 5, 6, 1, ...
    int wanted = colorCount < 0 ? 0 : colorCount > 6 ? 6 : colorCount;
    static constexpr int kFirstCandidates[] = {1, 4, 2, 3, 5};
    // A level that already uses color 2 and asks for 4 tries 1, 4, 2 and 3; the repeated 2 changes
    // nothing, so it ends with 1, 2, 3, 4. A level using more than "c" colors keeps them all.
    for (int k = 0; colors.size() < wanted && k < 12; ++k) colors.insert(k < 5 ? kFirstCandidates[k] : k % 6 + 1);
    for (int color = 0; color < ColorSet::kLimit; ++color)
        if (colors.contains(color)) r.randomColors.push_back(toColor(color));

    if (!ConfigCellRules::hasBubble(r.bubbleCoinfigDatas)) return false;
    if (!ConfigCellRules::cellsInsideBoard(r.bubbleCoinfigDatas, r.cx, r.cy)) return false;
    for (const auto& route : r.bossSettings.routes)
        for (const engine::Vec2& point : route)
            if (point.x >= r.cx || point.y >= r.cy) return false;

    // The one use of the level number: level 4 gets no fill, level 5 gets 20 in slot 0, and level
    // 11 also gets 7 in slot 2.
    r.boosterFills = {level >= 5 ? 20.0f : 0.0f, 0.0f, level >= 11 ? 7.0f : 0.0f, 0.0f};
    return true;
}

}  // namespace game
