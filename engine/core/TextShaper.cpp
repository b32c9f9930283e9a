#include "engine/core/TextShaper.h"

#include <hb.h>

#include <cctype>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/services/FileUtils.h"

namespace engine {

namespace {

constexpr size_t kMaxFontNames = 64;

struct FaceDeleter {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};

// One font file, read once: its HarfBuzz font at the face's own scale (font units).
struct LoadedFace {
    std::unique_ptr<hb_font_t, FaceDeleter> font;  // null: the file could not be read as a font
    float unitsPerEm = 0;
};

struct ShaperCaches {
    std::map<std::string, LoadedFace> faces;                 // by file
    std::unordered_map<std::string, float> widths;           // "file|script|language|text"
    std::unordered_map<std::string, std::string> fontFiles;  // by font name
    uint64_t fontFilesGeneration = 0;                        // FileUtils' when fontFiles was filled
    // Counts the times `faces` was emptied, which ends every pointer into it.
    uint64_t facesEpoch = 0;
    // The last font widthEm found, with its file and face: a label set again and again asks
    // for the same font, and finding it anew builds and hashes strings each time.
    struct LastFont {
        std::string name;
        std::string file;
        const LoadedFace* face = nullptr;
        uint64_t filesGeneration = 0;
        uint64_t facesEpoch = 0;
    } lastFont;
    std::string widthKey;  // widthEm's lookup key, its room kept
};

ShaperCaches& caches() {
    static ShaperCaches c;
    return c;
}

const LoadedFace& loadFace(const std::string& file) {
    ShaperCaches& c = caches();
    auto it = c.faces.find(file);
    if (it != c.faces.end()) return it->second;
    // A screen holds few fonts; past the bound every face is read again when next needed.
    if (c.faces.size() >= TextShaper::kMaxFaces) {
        c.faces.clear();
        ++c.facesEpoch;
        c.widths.clear();
    }
    LoadedFace loaded;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (blob) {
        hb_face_t* face = hb_face_create(blob, 0);
        hb_blob_destroy(blob);
        const unsigned upem = hb_face_get_upem(face);
        if (hb_face_get_glyph_count(face) > 0 && upem > 0) {
            loaded.font.reset(hb_font_create(face));  // OpenType functions, scale = units per em
            loaded.unitsPerEm = static_cast<float>(upem);
        }
        hb_face_destroy(face);
    }
    return c.faces.emplace(file, std::move(loaded)).first->second;
}

// The HarfBuzz font of a font name; null when it finds no readable file.
const LoadedFace* faceOf(const std::string& fontName, std::string* file = nullptr) {
    std::string path = TextShaper::findFontFile(fontName);
    if (path.empty()) return nullptr;
    const LoadedFace& face = loadFace(path);
    if (!face.font) return nullptr;
    if (file) *file = std::move(path);
    return &face;
}

hb_script_t scriptTag(const std::string& script) {
    if (script.size() != 4) return HB_SCRIPT_INVALID;
    return hb_script_from_string(script.data(), 4);
}

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
using Buffer = std::unique_ptr<hb_buffer_t, BufferDeleter>;

// A buffer holding the line, left to right, in the script asked for (else the guessed one).
// Malformed UTF-8 becomes U+FFFD inside HarfBuzz.
Buffer lineBuffer(const std::string& utf8, const std::string& script, const std::string& language) {
    Buffer buffer(hb_buffer_create());
    const int length = static_cast<int>(std::min<size_t>(utf8.size(), INT32_MAX / 2));
    hb_buffer_add_utf8(buffer.get(), utf8.data(), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    const hb_script_t tag = scriptTag(script);
    if (tag != HB_SCRIPT_INVALID && tag != HB_SCRIPT_UNKNOWN) hb_buffer_set_script(buffer.get(), tag);
    if (!language.empty())
        hb_buffer_set_language(buffer.get(),
                               hb_language_from_string(language.data(), static_cast<int>(language.size())));
    hb_buffer_guess_segment_properties(buffer.get());
    return buffer;
}

float shapeInto(const LoadedFace& face, const std::string& utf8, const TextFace& style, ShapedRun* run) {
    Buffer buffer = lineBuffer(utf8, style.script, style.language);
    hb_shape(face.font.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    hb_position_t units = 0;
    if (run) run->glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        units += positions[i].x_advance;
        if (run)
            run->glyphs.push_back(
                {infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / face.unitsPerEm});
    }
    return static_cast<float>(units) / face.unitsPerEm;
}

}  // namespace

bool TextShaper::namesFontFile(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ttf" || ext == ".otf";
}

std::string TextShaper::findFontFile(const std::string& font) {
    if (!namesFontFile(font)) return {};
    ShaperCaches& c = caches();
    FileUtils& files = FileUtils::instance();
    // Search paths change (tests, a language pack): names found before are looked up again.
    if (c.fontFilesGeneration != files.cacheGeneration() || c.fontFiles.size() >= kMaxFontNames) {
        c.fontFiles.clear();
        c.fontFilesGeneration = files.cacheGeneration();
    }
    auto it = c.fontFiles.find(font);
    if (it != c.fontFiles.end()) return it->second;
    return c.fontFiles.emplace(font, files.fullPathForFilename(font)).first->second;
}

bool TextShaper::shape(const std::string& utf8, const TextFace& face, ShapedRun& out) {
    out = ShapedRun();
    const LoadedFace* loaded = faceOf(face.font);
    if (!loaded) return false;
    out.widthEm = shapeInto(*loaded, utf8, face, &out);
    return true;
}

bool TextShaper::widthEm(const std::string& utf8, const TextFace& face, float& em) {
    ShaperCaches& c = caches();
    ShaperCaches::LastFont& last = c.lastFont;
    const uint64_t generation = FileUtils::instance().cacheGeneration();
    // The same answer faceOf would give: the font's file depends only on the name and the
    // files' generation, and its face stays while `faces` is not emptied.
    if (!last.face || last.name != face.font || last.filesGeneration != generation || last.facesEpoch != c.facesEpoch) {
        std::string file;
        const LoadedFace* found = faceOf(face.font, &file);
        if (!found) {
            last.face = nullptr;
            return false;
        }
        last.name = face.font;
        last.file = std::move(file);
        last.face = found;
        last.filesGeneration = generation;
        last.facesEpoch = c.facesEpoch;
    }
    const LoadedFace* loaded = last.face;
    const std::string& file = last.file;
    std::string& key = c.widthKey;
    key.clear();
    key.append(file).append(1, '\x1f').append(face.script).append(1, '\x1f').append(face.language);
    key.append(1, '\x1f').append(utf8);
    auto it = c.widths.find(key);
    if (it != c.widths.end()) {
        em = it->second;
        return true;
    }
    em = shapeInto(*loaded, utf8, face, nullptr);
    if (c.widths.size() >= kMaxWidths) c.widths.clear();
    c.widths.emplace(key, em);
    return true;
}

bool TextShaper::hasGlyph(const std::string& font, char32_t codePoint) {
    const LoadedFace* loaded = faceOf(font);
    hb_codepoint_t glyph = 0;
    return loaded && hb_font_get_nominal_glyph(loaded->font.get(), codePoint, &glyph) && glyph != 0;
}

std::string TextShaper::scriptFor(const std::string& utf8, const std::string& script) {
    const hb_script_t asked = scriptTag(script);
    if (asked != HB_SCRIPT_INVALID && asked != HB_SCRIPT_UNKNOWN) return script;
    Buffer buffer = lineBuffer(utf8, {}, {});
    const hb_script_t guessed = hb_buffer_get_script(buffer.get());
    if (guessed == HB_SCRIPT_INVALID || guessed == HB_SCRIPT_UNKNOWN || guessed == HB_SCRIPT_COMMON ||
        guessed == HB_SCRIPT_INHERITED)
        return {};
    char tag[5] = {};
    hb_tag_to_string(hb_script_to_iso15924_tag(guessed), tag);
    return tag;
}

void TextShaper::clearCaches() {
    ShaperCaches& c = caches();
    c.widths.clear();
    c.faces.clear();
    ++c.facesEpoch;
    c.fontFiles.clear();
}

size_t TextShaper::cachedFaces() { return caches().faces.size(); }
size_t TextShaper::cachedWidths() { return caches().widths.size(); }

}  // namespace engine
