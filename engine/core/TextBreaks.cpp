#include "engine/core/TextBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <map>
#include <utility>

#include "engine/core/TextMetrics.h"

namespace engine {

namespace {

constexpr size_t kMaxIterators = 8;

// The text as UTF-16 for ICU, with the byte offset each UTF-16 unit starts at.
struct Utf16Text {
    std::u16string units;
    std::vector<size_t> byteAt;  // one more than units: the last is the text's size
};

Utf16Text toUtf16(const std::string& utf8) {
    Utf16Text out;
    out.units.reserve(utf8.size());
    out.byteAt.reserve(utf8.size() + 1);
    size_t at = 0;
    while (at < utf8.size()) {
        const size_t begin = at;
        const char32_t c = decodeUtf8(utf8, at);  // a malformed byte is one U+FFFD
        if (c >= 0x10000) {
            out.units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.byteAt.push_back(begin);
            out.units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.units.push_back(static_cast<char16_t>(c));
        }
        out.byteAt.push_back(begin);
    }
    out.byteAt.push_back(utf8.size());
    return out;
}

struct IteratorDeleter {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

// Opening an iterator loads its rules; one per kind and language is kept and given new text.
UBreakIterator* iterator(UBreakIteratorType type, const std::string& language) {
    static std::map<std::pair<int, std::string>, std::unique_ptr<UBreakIterator, IteratorDeleter>> open;
    const auto key = std::make_pair(static_cast<int>(type), language);
    auto it = open.find(key);
    if (it != open.end()) return it->second.get();
    if (open.size() >= kMaxIterators) open.clear();
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* made = ubrk_open(type, language.c_str(), nullptr, 0, &status);
    if (U_FAILURE(status)) {
        if (made) ubrk_close(made);
        made = nullptr;
    }
    open[key].reset(made);  // null remembers that ICU has no such iterator
    return made;
}

// The answers when ICU cannot help: every code point is a cluster, and lines break after
// blanks only.
std::vector<size_t> fallbackEnds(const std::string& utf8, UBreakIteratorType type) {
    std::vector<size_t> ends;
    for (size_t at = 0; at < utf8.size();) {
        decodeUtf8(utf8, at);
        const bool blank = utf8[at - 1] == ' ' || utf8[at - 1] == '\t';
        const bool nextBlank = at < utf8.size() && (utf8[at] == ' ' || utf8[at] == '\t');
        if (type == UBRK_CHARACTER || at == utf8.size() || (blank && !nextBlank)) ends.push_back(at);
    }
    return ends;
}

std::vector<size_t> breakEnds(const std::string& utf8, UBreakIteratorType type, const std::string& language) {
    if (utf8.empty()) return {};
    UBreakIterator* it = iterator(type, language);
    const Utf16Text text = toUtf16(utf8);
    UErrorCode status = U_ZERO_ERROR;
    if (it && text.units.size() < INT32_MAX)
        ubrk_setText(it, reinterpret_cast<const UChar*>(text.units.data()), static_cast<int32_t>(text.units.size()),
                     &status);
    if (!it || U_FAILURE(status)) return fallbackEnds(utf8, type);
    std::vector<size_t> ends;
    for (int32_t at = ubrk_following(it, 0); at != UBRK_DONE; at = ubrk_next(it)) {
        const auto unit = static_cast<size_t>(at);
        // Unicode leaves a few spacing vowel signs (Burmese aa) outside the cluster before
        // them; a piece never starts with one.
        if (unit < text.units.size() && isCombiningMark(text.units[unit])) continue;
        ends.push_back(text.byteAt[unit]);
    }
    // The iterator holds no pointer into the text once it is done with it.
    ubrk_setText(it, nullptr, 0, &status);
    if (ends.empty() || ends.back() != utf8.size()) ends.push_back(utf8.size());
    return ends;
}

}  // namespace

bool isCombiningMark(char32_t codePoint) {
    const int8_t type = u_charType(static_cast<UChar32>(codePoint));
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK;
}

std::vector<size_t> graphemeEnds(const std::string& utf8) { return breakEnds(utf8, UBRK_CHARACTER, {}); }

std::vector<size_t> lineBreakEnds(const std::string& utf8, const std::string& language) {
    return breakEnds(utf8, UBRK_LINE, language);
}

}  // namespace engine
