// sound_render: renders every recipe of the sound table into <out>/take/, effects as Ogg and
// the music as MP3. Any unreadable recipe or failed write fails the build, naming the line.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/sound/Encoders.h"
#include "tools/sound/Instruments.h"
#include "tools/sound/Music.h"
#include "tools/sound/Recipes.h"

namespace {

constexpr float kEffectQuality = 0.3f;
constexpr int kMusicKbps = 96;

int usage() {
    std::fprintf(stderr, "usage: sound_render --recipes <sounds.tsv> --out <runtime dir>\n");
    // Status 2 marks a bad command line; unreadable input, table errors and failed writes return
    // 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string recipesPath, outDir;
    // Arguments are taken as flag and value pairs, hence the step of two; a repeated flag keeps
    // its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--recipes") recipesPath = argv[i + 1];
        else if (flag == "--out") outDir = argv[i + 1];
        else return usage();
    }
    if (recipesPath.empty() || outDir.empty()) return usage();
    std::ifstream in(recipesPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sound_render: cannot read %s\n", recipesPath.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    const sound::RecipeTable table = sound::parseRecipes(text.str());
    // The whole error list is printed before giving up, so one run shows each bad line, and
    // nothing is rendered from a table with errors.
    for (const std::string& e : table.errors) std::fprintf(stderr, "%s: %s\n", recipesPath.c_str(), e.c_str());
    if (!table.errors.empty()) return 1;

    const auto started = std::chrono::steady_clock::now();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(outDir) / "take", ec);
    uintmax_t bytes = 0;
    for (const sound::Recipe& r : table.recipes) {
        // fileName already starts with "take/", so the join lands in the directory created above.
        const std::string path = (std::filesystem::path(outDir) / r.fileName()).string();
        // The render calls rely on their default rates, and the encoder must be told the same
        // ones: 44100 for music, 22050 for effects. Changing one side alone would make the file
        // play at the wrong speed and pitch.
        const bool ok = r.isMusic() ? sound::writeMp3(path, sound::renderMusic(r), sound::kMusicRate, kMusicKbps)
                                    : sound::writeOgg(path, sound::renderEffect(r), sound::kEffectRate, kEffectQuality);
        if (!ok) {
            // The first failed write ends the run; files written before it stay in place.
            std::fprintf(stderr, "%s: line %d: cannot write %s\n", recipesPath.c_str(), r.line, path.c_str());
            return 1;
        }
        bytes += std::filesystem::file_size(path, ec);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("sound_render: %zu sounds, %.1f KB, %.2f s\n", table.recipes.size(), static_cast<double>(bytes) / 1024.0,
                seconds);
    return 0;
}
