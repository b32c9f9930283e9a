#include "engine/core/TextMetrics.h"

#include <algorithm>
#include <array>

#include "engine/core/TextBreaks.h"

namespace engine {

namespace {

// Advances of U+0020..U+007E in thousandths of an em.
constexpr short kAsciiAdvance[95] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,  //  !"#$%&'()*+,-./
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,  // 0-9 :;<=>?
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787, // @A-O
    603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,  // P-Z [\]^_
    500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,  // `a-o
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838,       // p-z {|}~
};

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

bool isCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFE0F;
}

// The same advances in ems, divided once.
constexpr std::array<float, 95> kAsciiAdvanceEm = [] {
    std::array<float, 95> em{};
    for (size_t i = 0; i < em.size(); ++i) em[i] = kAsciiAdvance[i] / 1000.0f;
    return em;
}();

// Adds the advances of the printable ASCII bytes from `at` on and returns where they end.
// Counters and scores are nothing else: each byte is its own character, with no decoding.
size_t addPrintableAscii(const std::string& text, size_t at, float& em) {
    for (; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte > 0x7E) break;
        em += kAsciiAdvanceEm[byte - 0x20];
    }
    return at;
}

bool validSize(float fontSize) { return fontSize > 0 && fontSize < 1e6f; }  // also false for NaN

const TextFace kNoFace;

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Widths while wrapping. A shaped face is measured over the whole candidate line (kerning and
// joining between pieces count); the advance table adds up piece by piece.
struct LineMeasure {
    float fontSize;
    const TextFace& face;
    bool shaped;

    float width(const std::string& s) const { return TextMetrics::lineWidth(s, fontSize, shaped ? face : kNoFace); }
    // Width of `line` (`lineW` wide) with `more` after it.
    float extended(const std::string& line, float lineW, const std::string& more) const {
        return shaped ? width(line + more) : lineW + width(more);
    }
};

// Greedy split of one too-wide word between grapheme clusters, at least one cluster a line.
// The last piece stays open in `line` so that what follows can join it.
void splitWord(const std::string& word, const LineMeasure& measure, float maxWidth, std::vector<std::string>& out,
               std::string& line, float& lineW) {
    size_t begin = 0;
    for (size_t end : graphemeEnds(word)) {
        const std::string cluster = word.substr(begin, end - begin);
        begin = end;
        float w = measure.extended(line, lineW, cluster);
        if (!line.empty() && w > maxWidth + 1e-3f) {
            out.push_back(line);
            line.clear();
            lineW = 0;
            w = measure.width(cluster);
        }
        line += cluster;
        lineW = w;
    }
}

void wrapParagraph(const std::string& para, const LineMeasure& measure, float maxWidth, std::vector<std::string>& out) {
    const size_t firstOut = out.size();
    const auto fits = [&](float w) { return w <= maxWidth + 1e-3f; };
    // Most labels fit their box whole: they are one line as they stand, with no break search
    // (the drawing breaks every text again each frame).
    if (fits(measure.width(para))) {
        out.push_back(para);
        return;
    }
    std::string line, pending;
    float lineW = 0;
    size_t begin = 0;
    // Each piece between break opportunities is a word and the blanks after it.
    for (size_t end : lineBreakEnds(para, measure.face.language)) {
        size_t wordEnd = end;
        while (wordEnd > begin && isSpace(para[wordEnd - 1])) --wordEnd;
        const std::string text = para.substr(begin, wordEnd - begin);
        const std::string blanks = para.substr(wordEnd, end - wordEnd);
        begin = end;
        if (!text.empty()) {
            // Leading spaces indent the paragraph's first line only.
            if (line.empty() && out.size() != firstOut) pending.clear();
            const float joined = measure.extended(line, lineW, pending + text);
            if (fits(joined)) {
                line += pending + text;
                lineW = joined;
            } else {
                if (!line.empty()) out.push_back(line);
                line.clear();
                lineW = 0;
                const float tokenW = measure.width(text);
                if (fits(tokenW)) {
                    line = text;
                    lineW = tokenW;
                } else {
                    splitWord(text, measure, maxWidth, out, line, lineW);
                }
            }
            pending.clear();
        }
        pending += blanks;
    }
    if (!pending.empty() && fits(measure.extended(line, lineW, pending))) line += pending;
    out.push_back(line);
}

// Whether the face's font is found and read, so its widths are shaped.
bool shapes(const TextFace& face) {
    float em = 0;
    return !face.font.empty() && TextShaper::widthEm({}, face, em);
}

}  // namespace

char32_t decodeUtf8(const std::string& s, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(at);
    if (b0 < 0x80) {
        ++at;
        return b0;
    }
    int extra = -1;  // continuation bytes, overlong leads and leads past U+10FFFF stay -1
    if (b0 >= 0xC2 && b0 <= 0xDF) extra = 1;
    else if (b0 >= 0xE0 && b0 <= 0xEF) extra = 2;
    else if (b0 >= 0xF0 && b0 <= 0xF4) extra = 3;
    if (extra < 0 || at + static_cast<size_t>(extra) >= s.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t c = b0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(at + i);
        if ((b & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += static_cast<size_t>(extra) + 1;
    return c;
}

float TextMetrics::advanceEm(char32_t c) {
    if (c >= 0x20 && c <= 0x7E) return kAsciiAdvance[c - 0x20] / 1000.0f;
    if (c == U'\t') return 4 * kAsciiAdvance[0] / 1000.0f;
    if (c < 0x20 || c == 0x7F || isCombining(c)) return 0;
    if (c == 0xA0) return kAsciiAdvance[0] / 1000.0f;
    return isWide(c) ? 1.0f : 0.6f;
}

float TextMetrics::lineWidth(const std::string& utf8, float fontSize, const TextFace& face) {
    if (!validSize(fontSize)) return 0;
    float em = 0;
    if (!face.font.empty() && TextShaper::widthEm(utf8, face, em)) return em * fontSize;
    size_t at = addPrintableAscii(utf8, 0, em);
    while (at < utf8.size()) {
        em += advanceEm(decodeUtf8(utf8, at));
        at = addPrintableAscii(utf8, at, em);
    }
    return em * fontSize;
}

std::vector<std::string> TextMetrics::breakLines(const std::string& utf8, float fontSize, float maxWidth,
                                                 const TextFace& face) {
    std::vector<std::string> lines;
    bool wrap = validSize(fontSize) && maxWidth > 0 && maxWidth < 1e9f;
    const LineMeasure measure{fontSize, face, wrap && shapes(face)};
    size_t begin = 0;
    while (true) {
        size_t nl = utf8.find('\n', begin);
        std::string para = utf8.substr(begin, nl == std::string::npos ? std::string::npos : nl - begin);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wrap) {
            wrapParagraph(para, measure, maxWidth, lines);
        } else {
            lines.push_back(para);
        }
        if (nl == std::string::npos) break;
        begin = nl + 1;
    }
    return lines;
}

Size TextMetrics::measure(const std::string& utf8, float fontSize, float maxWidth, const TextFace& face) {
    if (!validSize(fontSize)) return Size();
    // One unwrapped line (a counter, a score) is its own width; no list of lines is needed.
    const bool wrap = maxWidth > 0 && maxWidth < 1e9f;
    const bool shaped = shapes(face);
    const TextFace& used = shaped ? face : kNoFace;
    if (!wrap) {
        // Printable ASCII holds no line break: one pass gives the width.
        float em = 0;
        if (!shaped && addPrintableAscii(utf8, 0, em) == utf8.size())
            return Size(std::max(0.0f, em * fontSize), lineHeight(fontSize));
        if (utf8.find('\n') == std::string::npos && (utf8.empty() || utf8.back() != '\r'))
            return Size(std::max(0.0f, lineWidth(utf8, fontSize, used)), lineHeight(fontSize));
    }
    float width = 0;
    std::vector<std::string> lines = breakLines(utf8, fontSize, maxWidth, used);
    for (const std::string& line : lines) width = std::max(width, lineWidth(line, fontSize, used));
    return Size(width, lineHeight(fontSize) * static_cast<float>(lines.size()));
}

}  // namespace engine
