// Checks what a headless run of the runner left behind:
//   runner_output_check SHOT.png TREE.json HOST.log
// The screenshot must be a real picture of the demo (size as asked, many colors, mostly not
// the clear color) and the tree dump must describe the demo scene as the script left it.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cjson/cJSON.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// Counts failed checks for the whole run. main turns it into the exit code, so a broken screenshot
// doesn't keep the tree and the log from being checked too.
int failures = 0;

// Reports and counts but doesn't stop the caller, so a caller that goes on to use a pointer it has
// just checked must test it again and return.
void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
        ++failures;
    }
}

// A file that can't be opened gives an empty string, which then fails the caller's own check: it
// doesn't parse as JSON and holds no log line.
std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void checkScreenshot(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    check(loaded != nullptr, std::string("screenshot decodes: ") + path);
    if (!loaded) return;
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on every byte order, which the
    // p[0] to p[2] reads below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return;
    check(rgba->w == 450 && rgba->h == 800, "screenshot is 450 x 800");
    std::set<uint32_t> colors;
    long black = 0;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, p += 4) {
            // Alpha is left out, so 255, 128, 0 becomes 0xFF8000 whatever its opacity.
            colors.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            if (p[0] < 8 && p[1] < 8 && p[2] < 8) ++black;
        }
    }
    const long total = long(rgba->w) * rgba->h;
    check(colors.size() >= 64, "screenshot has many colors (has " + std::to_string(colors.size()) + ")");
    // Of 450 x 800 = 360000 pixels, at most 35999 may be near black (each channel below 8).
    check(black * 10 < total, "screenshot is mostly drawn, not the clear color");
    SDL_FreeSurface(rgba);
}

// Walks parents before children, and emplace keeps the first node of a repeated name. The map
// borrows its pointers from the parsed tree, so it is usable only until that tree is deleted.
void collect(const cJSON* node, std::map<std::string, const cJSON*>& byName) {
    const cJSON* name = cJSON_GetObjectItemCaseSensitive(node, "name");
    if (cJSON_IsString(name) && name->valuestring[0]) byName.emplace(name->valuestring, node);
    const cJSON* child = nullptr;
    cJSON_ArrayForEach(child, cJSON_GetObjectItemCaseSensitive(node, "children")) collect(child, byName);
}

// A null node or one without a text string gives "", so the comparison fails with a message
// instead of crashing.
std::string text(const cJSON* node) {
    const cJSON* t = node ? cJSON_GetObjectItemCaseSensitive(node, "text") : nullptr;
    return cJSON_IsString(t) ? t->valuestring : "";
}

void checkTree(const char* path) {
    cJSON* root = cJSON_Parse(readFile(path).c_str());
    check(root != nullptr, std::string("tree dump is JSON: ") + path);
    if (!root) return;
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(root, "type");
    check(cJSON_IsString(type) && std::string(type->valuestring) == "DemoScene", "the root is the demo scene");
    std::map<std::string, const cJSON*> nodes;
    collect(root, nodes);
    // Has to run before the lookups below: nodes[...] inserts a null entry for an absent name,
    // which count would then take as present.
    for (const char* name : {"demo", "background", "band_top", "title", "hint", "spinner", "bubbles", "bubble_1",
                             "bubble_5", "glow", "marker", "frame_counter", "touch_label", "key_label", "host_label"})
        check(nodes.count(name) == 1, std::string("dump names node ") + name);
    check(text(nodes["title"]) == "Engine demo", "title text");
    check(text(nodes["frame_counter"]) == "frame 30", "30 frames ran: '" + text(nodes["frame_counter"]) + "'");
    check(text(nodes["touch_label"]) == "touch 500, 300", "the scripted drag ended at 500, 300");
    check(text(nodes["key_label"]) == "key 126", "the scripted key c arrived as 126");
    check(text(nodes["host_label"]) == "host value 1 = 7", "the host answered from --host-values");
    // An absent marker was already reported by the loop above.
    if (const cJSON* marker = nodes["marker"]) {
        const cJSON* pos = cJSON_GetObjectItemCaseSensitive(marker, "position");
        const cJSON* x = cJSON_GetObjectItemCaseSensitive(pos, "x");
        const cJSON* y = cJSON_GetObjectItemCaseSensitive(pos, "y");
        // cJSON's lookups and type tests accept null, so a missing position ends the condition
        // before x or y is read.
        check(cJSON_IsNumber(x) && cJSON_IsNumber(y) && std::fabs(x->valuedouble - 500) < 1e-3 &&
                  std::fabs(y->valuedouble - 300) < 1e-3,
              "the marker followed the touch");
        const cJSON* visible = cJSON_GetObjectItemCaseSensitive(marker, "visible");
        const cJSON* opacity = cJSON_GetObjectItemCaseSensitive(marker, "opacity");
        check(cJSON_IsTrue(visible) && cJSON_IsNumber(opacity) && opacity->valueint == 220, "marker visible, opacity");
    }
    cJSON_Delete(root);
}

void checkHostLog(const char* path) {
    const std::string log = readFile(path);
    // The newline in the searched text keeps a longer message with the same beginning from
    // matching.
    check(log.find("log demo scene started\n") != std::string::npos, "host log has the demo's log line");
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 marks a wrong call, apart from 1 for failed checks.
    if (argc != 4) {
        std::fprintf(stderr, "usage: runner_output_check SHOT.png TREE.json HOST.log\n");
        return 2;
    }
    checkScreenshot(argv[1]);
    checkTree(argv[2]);
    checkHostLog(argv[3]);
    if (failures == 0) std::printf("runner output ok\n");
    return failures == 0 ? 0 : 1;
}
