/*
 * Collects picture names by scanning text, not by parsing it: one helper pulls out double-quoted
 * strings, another splits text into bare words, and both keep what ends in a picture extension.
 * gatherPictureNames runs them over the runtime descriptions, the particle files, the source code
 * and the tables, in that order, and adds the expanded patterns last. The map keeps the first file
 * credited with a name, so the order of the passes and the sorting inside each decide what is
 * reported. Formats found in the code are checked against the patterns at the end, so readPatterns
 * has to run first.
 */
#include "tools/art/manifest/PictureNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace art {

namespace {

// The name must be longer than its ending, so a bare ".png" is refused. The match is
// case-sensitive.
bool isPictureName(const std::string& s) {
    auto endsWith = [&s](const char* tail) {
        const size_t n = std::char_traits<char>::length(tail);
        return s.size() > n && s.compare(s.size() - n, n, tail) == 0;
    };
    return endsWith(".png") || endsWith(".jpg");
}

// Pairs quotes within one line only. An opening quote that meets the line's end first is dropped
// and the search resumes there, so one stray quote cannot turn the pairing inside out for the rest
// of the file.
template <typename Visit>
void eachQuoted(const std::string& text, Visit visit) {
    size_t at = 0;
    while ((at = text.find('"', at)) != std::string::npos) {
        const size_t end = text.find_first_of("\"\n", at + 1);
        if (end == std::string::npos) break;
        if (text[end] == '"') {
            visit(text.substr(at + 1, end - at - 1));
            // Steps past the closing quote, which would otherwise be taken as the opening quote of
            // the next string.
            at = end + 1;
        } else at = end;
    }
}

// Code without its comment lines: a comment's example name is no picture the game asks for.
std::string withoutCommentLines(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(" \t");
        // Drops only lines that begin with the marker; a comment after code stays in the text. A
        // blank line has no first character, and compare would throw on npos, so that is tested
        // first.
        if (first != std::string::npos && line.compare(first, 2, "//") == 0) continue;
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void collectQuotedNames(const std::string& text, std::set<std::string>& names) {
    eachQuoted(text, [&names](const std::string& s) {
        // A name with % is left to collectFormats: "icon_%d.png" is a format, not a file.
        if (isPictureName(s) && s.find_first_of("%{} \t\\") == std::string::npos) names.insert(s);
    });
}

void collectFormats(const std::string& text, std::set<std::string>& formats) {
    eachQuoted(text, [&formats](const std::string& s) {
        if (isPictureName(s) && s.find('%') != std::string::npos) formats.insert(s);
    });
}

// Splits at tabs, spaces, line ends, quotes, commas, semicolons and angle brackets, so
// "<string>star.png</string>" yields the words string, star.png and /string, of which only
// star.png is kept.
void collectTableNames(const std::string& text, std::set<std::string>& names) {
    std::string word;
    auto flush = [&] {
        if (isPictureName(word)) names.insert(word);
        word.clear();
    };
    for (char c : text) {
        if (c == '\t' || c == ' ' || c == '\n' || c == '\r' || c == '"' || c == ',' || c == ';' || c == '<' || c == '>')
            flush();
        else word += c;
    }
    // The last word may end with the text, with no separator after it to flush it.
    flush();
}

// Expands the first range here and the rest of the pattern by recursion. A malformed later range
// stays as text in each result.
std::vector<std::string> expandRanges(const std::string& pattern) {
    const size_t open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    const size_t close = pattern.find('}', open);
    int first = 0, last = 0;
    char tail = 0;
    const std::string inner = close == std::string::npos ? "" : pattern.substr(open + 1, close - open - 1);
    // The extra %c catches text after the second number: "1..3" reads two values and passes,
    // "1..3x" reads three and is refused. A missing closing brace leaves the inner text empty,
    // which fails here too.
    if (std::sscanf(inner.c_str(), "%d..%d%c", &first, &last, &tail) != 2 || last < first || last - first > 10000)
        return {pattern};
    std::vector<std::string> out;
    for (const std::string& rest : expandRanges(pattern.substr(close + 1)))
        for (int k = first; k <= last; ++k) out.push_back(pattern.substr(0, open) + std::to_string(k) + rest);
    // The loops give a1_0, a2_0, a1_1, a2_1 for "a{1..2}_{0..1}.png"; sorting puts both a1 names
    // first. The order is textual, so a10 comes before a2.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<NamePattern> readPatterns(const std::string& path, std::vector<std::string>& errors) {
    std::vector<NamePattern> patterns;
    std::ifstream in(path);
    if (!in) errors.push_back(path + ": cannot read");
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts skipped lines as well, so the number matches the file as an editor shows it.
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        NamePattern p;
        words >> p.pattern >> p.format;
        p.where = "patterns.tsv:" + std::to_string(lineNo);
        // Only the first two words are read; whatever follows them is the comment. A line with a
        // single word is reported and left out.
        if (p.format.empty())
            errors.push_back(p.where + ": expected <pattern> <format> <comment>");
        else patterns.push_back(p);
    }
    return patterns;
}

PictureManifest gatherPictureNames(const std::string& runtimeDir, const std::string& sourceDir,
                                   const std::vector<NamePattern>& patterns, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    PictureManifest manifest;
    std::set<std::string> formats;
    // A non-null `fmt` marks source code: its comment lines are dropped and its formats are
    // collected too.
    auto scan = [&manifest](const fs::path& file, const std::string& shownAs, bool table, std::set<std::string>* fmt) {
        const std::string text = fmt ? withoutCommentLines(readAll(file)) : readAll(file);
        std::set<std::string> names;
        if (table) collectTableNames(text, names);
        else collectQuotedNames(text, names);
        if (fmt) collectFormats(text, *fmt);
        // Dropping a leading slash makes "/a.png" and "a.png" one entry. emplace leaves an
        // existing entry alone, so the first file keeps the credit.
        for (const std::string& n : names) manifest.namedBy.emplace(n.front() == '/' ? n.substr(1) : n, shownAs);
    };
    // Passing an error code makes a folder that cannot be opened an empty walk instead of an
    // exception.
    std::error_code ec;
    std::vector<fs::path> files;
    // The atlases are the art tool's own output: their frames are pictures it also writes as
    // files, and their sheets sit beside them.
    auto isAtlas = [](const fs::path& p) { return p.filename().string().find(".atlas.json") != std::string::npos; };
    // Skeleton descriptions and their atlases are JSON too: they name the pictures skeletons wear.
    auto isDescription = [](const fs::path& p) {
        return p.extension() == ".json" || p.extension() == ".skel" || p.extension() == ".atlas";
    };
    std::vector<fs::path> particles;  // XML: their texture is a word between tags
    for (const auto& e : fs::recursive_directory_iterator(runtimeDir, ec)) {
        if (isDescription(e.path()) && !isAtlas(e.path())) files.push_back(e.path());
        if (e.path().extension() == ".plist") particles.push_back(e.path());
    }
    // Directory order is unspecified; sorting keeps the credited file the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) scan(f, "runtime/" + fs::relative(f, runtimeDir).string(), false, nullptr);
    std::sort(particles.begin(), particles.end());
    for (const auto& f : particles) scan(f, "runtime/" + fs::relative(f, runtimeDir).string(), true, nullptr);
    files.clear();
    for (const char* top : {"game", "engine", "dev/gallery"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(sourceDir) / top, ec))
            if (e.path().extension() == ".cpp" || e.path().extension() == ".h") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) scan(f, fs::relative(f, sourceDir).string(), false, &formats);
    files.clear();
    for (const auto& e : fs::directory_iterator(fs::path(sourceDir) / "assets" / "tables", ec))
        if (e.path().extension() == ".tsv") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) scan(f, fs::relative(f, sourceDir).string(), true, nullptr);
    // Other patterns are passed over here. A name that some file already spells out keeps that
    // file as its source.
    for (const NamePattern& p : patterns)
        if (isPictureName(p.pattern))
            for (const std::string& n : expandRanges(p.pattern)) manifest.namedBy.emplace(n, "assets/art/" + p.where);
    // A format counts as listed only when a pattern's second column equals it character for
    // character.
    for (const std::string& f : formats)
        if (std::none_of(patterns.begin(), patterns.end(), [&f](const NamePattern& p) { return p.format == f; }))
            errors.push_back("the code builds picture names from \"" + f + "\": list them in assets/art/patterns.tsv");
    return manifest;
}

}  // namespace art
