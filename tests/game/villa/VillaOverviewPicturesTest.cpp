// The villa overview shows each room as the player furnishes it: the picture of room r is drawn
// from room r's own walls and furniture (their templates and colours as the room recipes give
// them), not from a drawing of some other room.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/villa/VillaState.h"

namespace {

std::string readSource(const std::string& path) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value `key=...` of a recipe's values column, or "".
std::string valueOf(const std::string& values, const std::string& key) {
    std::istringstream words(values);
    for (std::string word; words >> word;)
        if (word.rfind(key + "=", 0) == 0) return word.substr(key.size() + 1);
    return "";
}

struct Recipe {
    std::string tmpl;
    std::string values;
};

// The recipes of a picture list, by picture name.
std::map<std::string, Recipe> recipes(const std::string& path) {
    std::map<std::string, Recipe> out;
    std::istringstream lines(readSource(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (cells.size() >= 3) out[cells[0]] = {cells[2], cells.size() > 3 ? cells[3] : ""};
    }
    return out;
}

TEST(VillaOverviewPictures, EachRoomsPictureIsDrawnFromThatRoomsWallsAndFurniture) {
    const std::map<std::string, Recipe> rooms = recipes("assets/art/pictures/villa.tsv");
    const std::map<std::string, Recipe> overview = recipes("assets/art/pictures/villa_overview.tsv");
    for (int r = 0; r < game::VillaState::kRooms; ++r) {
        SCOPED_TRACE("room " + std::to_string(r));
        const std::string picture = "villa/overview_room_" + std::to_string(r + 1) + ".png";
        ASSERT_EQ(overview.count(picture), 1u);
        const std::string svg = readSource("assets/art/svg/" + overview.at(picture).tmpl);
        ASSERT_FALSE(svg.empty()) << overview.at(picture).tmpl;
        const std::string prefix = "villa/room" + std::to_string(r) + "/";
        const Recipe& room = rooms.at(prefix + "room.jpg");
        for (const char* key : {"wall", "floor", "wains"})
            EXPECT_NE(svg.find("\"" + valueOf(room.values, key) + "\""), std::string::npos) << key;
        // Every piece in its finished look: its template's drawing in its own fill.
        int pieces = 0;
        for (; rooms.count(prefix + "piece_" + std::to_string(pieces) + ".png"); ++pieces) {
            const Recipe& piece = rooms.at(prefix + "piece_" + std::to_string(pieces) + ".png");
            const std::string fill = valueOf(piece.values, "fill");
            EXPECT_NE(svg.find("fill=\"" + fill + "\""), std::string::npos) << "piece " << pieces << " " << fill;
            const std::string drawing = readSource("assets/art/svg/" + piece.tmpl);
            const std::string firstLine = drawing.substr(drawing.find("<!--"), 40);
            EXPECT_NE(svg.find(firstLine), std::string::npos) << "piece " << pieces << " " << piece.tmpl;
        }
        EXPECT_EQ(pieces, game::VillaState::pieceCount(r));
    }
}

}  // namespace
