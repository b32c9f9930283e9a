#include "engine/core/AtlasQuickReader.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

namespace {

// A cursor over the bytes; every step that meets something outside the plain shape fails, and
// the whole read is then declined.
class Cursor {
public:
    explicit Cursor(const std::string& bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
    }
    bool atEnd() {
        skipSpace();
        return p_ == end_;
    }
    bool take(char c) {
        skipSpace();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool peek(char c) {
        skipSpace();
        return p_ < end_ && *p_ == c;
    }
    // A string of plain bytes: no escapes and no control characters.
    bool string(std::string& out) {
        if (!take('"')) return false;
        const char* start = p_;
        while (p_ < end_ && *p_ != '"') {
            const auto byte = static_cast<unsigned char>(*p_);
            if (byte < 0x20 || byte == '\\') return false;
            ++p_;
        }
        if (p_ == end_) return false;
        out.assign(start, p_);
        ++p_;
        return true;
    }
    bool literal(const char* word) {
        skipSpace();
        const size_t n = std::strlen(word);
        if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
        p_ += n;
        // "truex" is not a literal.
        return p_ == end_ || !std::isalnum(static_cast<unsigned char>(*p_));
    }
    // A whole number of at most nine digits, as the art tool writes them.
    bool wholeNumber(double& out) {
        skipSpace();
        const bool negative = p_ < end_ && *p_ == '-';
        if (negative) ++p_;
        long value = 0;
        int digits = 0;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
            if (++digits > 9) return false;
            value = value * 10 + (*p_ - '0');
            ++p_;
        }
        if (digits == 0) return false;
        if (p_ < end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E')) return false;
        // "-0" is a negative zero, as the general reader's strtod makes it.
        out = negative ? -static_cast<double>(value) : static_cast<double>(value);
        return true;
    }
    bool numbers(std::vector<double>& out) {
        out.clear();
        if (!take('[')) return false;
        if (take(']')) return true;
        do {
            double v = 0;
            if (!wholeNumber(v)) return false;
            out.push_back(v);
        } while (take(','));
        return take(']');
    }

private:
    const char* p_;
    const char* end_;
};

// The checks of the general reader: at least `count` numbers, each within a million.
bool firstNumbers(const std::vector<double>& values, float* out, size_t count) {
    if (values.size() < count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (std::fabs(values[i]) > 1e6) return false;
        out[i] = static_cast<float>(values[i]);
    }
    return true;
}

// A key met again is declined: the general reader takes a repeated key's first value.
bool firstTime(bool& seen) { return !std::exchange(seen, true); }

// An object, calling `member(key)` with the cursor on each member's value; false when the
// object is not plain or a member turns its value down.
template <typename Member>
bool readObject(Cursor& in, Member member) {
    if (!in.take('{')) return false;
    if (in.take('}')) return true;
    do {
        std::string key;
        if (!in.string(key) || !in.take(':') || !member(key)) return false;
    } while (in.take(','));
    return in.take('}');
}

// One frame's object. `kept` is false for a frame the general reader would skip.
bool readFrame(Cursor& in, AtlasFrame& frame, bool& kept) {
    bool seenRect = false, seenRotated = false, seenOffset = false, seenSource = false;
    std::vector<double> rect, offset, source;
    bool rotated = false;
    const bool plain = readObject(in, [&](const std::string& key) {
        if (key == "rect" && firstTime(seenRect)) return in.numbers(rect);
        if (key == "offset" && firstTime(seenOffset)) return in.numbers(offset);
        if (key == "sourceSize" && firstTime(seenSource)) return in.numbers(source);
        if (key == "rotated" && firstTime(seenRotated)) {
            rotated = in.literal("true");
            return rotated || in.literal("false");
        }
        return false;
    });
    if (!plain) return false;

    float r[4];
    kept = seenRect && firstNumbers(rect, r, 4) && r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0;
    if (!kept) return true;
    frame.rect = Rect(r[0], r[1], r[2], r[3]);
    frame.rotated = rotated;
    float v[2];
    if (seenOffset && firstNumbers(offset, v, 2)) frame.offset = Vec2(v[0], v[1]);
    if (seenSource && firstNumbers(source, v, 2) && v[0] > 0 && v[1] > 0) frame.sourceSize = Size(v[0], v[1]);
    return true;
}

bool readFrames(Cursor& in, AtlasDesc& out) {
    return readObject(in, [&](const std::string& name) {
        AtlasFrame frame;
        bool kept = false;
        if (!readFrame(in, frame, kept)) return false;
        if (kept && !name.empty()) {
            frame.name = name;
            out.frames.push_back(std::move(frame));
        }
        return true;
    });
}

}  // namespace

bool readPlainAtlas(const std::string& bytes, AtlasDesc& out) {
    out = AtlasDesc();
    Cursor in(bytes);
    bool seenImage = false, seenFrames = false;
    const bool plain = readObject(in, [&](const std::string& key) {
        if (key == "image" && firstTime(seenImage)) return in.string(out.image);
        if (key == "frames" && firstTime(seenFrames)) return readFrames(in, out);
        return false;
    });
    // Without frames the general reader has its own answer (and reason) to give.
    return plain && in.atEnd() && seenFrames;
}

}  // namespace engine
