/*
 * Rewrites text that the strict parser refused into a form it may take, and finds where the first
 * value in it stops. JsonDocument::parse runs strictText first and then calls endOfFirstValue and
 * onlySpaceFrom on the result, because rewriting changes lengths and an offset fits only the
 * rewritten text. Nothing here reports an error: what cannot be rewritten passes through as it
 * came, and the second strict parse decides.
 */
#include "engine/core/JsonTolerance.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::json_tolerance {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumberChar(char c) { return isDigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? with at most 18 integer digits when it is an
// integer, so it fits 64 bits.
bool isStrictNumber(std::string_view t) {
    // A leading zero ends the integer part, so "01" stops after the zero and fails the length test
    // at the end.
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    size_t digits = i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else
        while (i < t.size() && isDigit(t[i])) ++i;
    if (i == digits) return false;
    const size_t integerDigits = i - digits;
    bool whole = true;
    if (i < t.size() && t[i] == '.') {
        whole = false;
        size_t start = ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
        if (i == start) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        whole = false;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t start = i;
        while (i < t.size() && isDigit(t[i])) ++i;
        if (i == start) return false;
    }
    // Eighteen nines stay below the signed 64-bit limit of about 9.22e18. A longer integer counts
    // as not strict even if it would fit, and appendNumber then writes it from a double.
    return i == t.size() && (!whole || integerDigits <= 18);
}

// A number token as the number it has always been read as: as far as strtod reads it (the
// game runs in the C locale), the rest left to fail as it would have.
void appendNumber(std::string_view token, std::string& out) {
    // strtod needs a terminating zero, which a view into the text lacks.
    const std::string copy(token);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    const size_t used = static_cast<size_t>(end - copy.c_str());
    // A lone "-" gives strtod nothing to read and stays as it is. The finite test catches "1e999",
    // which is well formed but overflows.
    if (used == 0 || (used == token.size() && isStrictNumber(token) && std::isfinite(value))) {
        out += token;
        return;
    }
    if (std::isinf(value)) {
        if (value < 0) out += '-';
        out += kOverflow;
    } else {
        char text[32];
        std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
        out.append(text, written.ptr);
    }
    // For "1.2.3" this puts ".3" back after "1.2", so the parser still refuses it.
    out += token.substr(used);
}

}  // namespace

std::string strictText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    bool inString = false;
    for (size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        const bool control = static_cast<unsigned char>(c) < 0x20;
        if (inString) {
            // An escape is copied as a pair, so the quote in \" does not end the string.
            if (c == '\\' && i + 1 < bytes.size()) {
                out.append(bytes.substr(i, 2));
                i += 2;
                continue;
            }
            if (control) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escape;
            } else {
                out += c;
            }
            inString = c != '"';
            ++i;
        } else if (c == '-' || isDigit(c)) {
            size_t end = i;
            while (end < bytes.size() && isNumberChar(bytes[end])) ++end;
            appendNumber(bytes.substr(i, end - i), out);
            i = end;
        } else {
            out += control && !isSpace(c) ? ' ' : c;
            inString = c == '"';
            ++i;
        }
    }
    return out;
}

size_t endOfFirstValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    int depth = 0;
    bool inString = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"') {
                inString = false;
                if (depth == 0) return i + 1;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // Kinds of bracket are not matched: "[}" ends here as one value, and the strict parser
            // turns it down. A stray closer at the top takes depth to -1 and also ends the value.
            if (--depth <= 0) return i + 1;
        } else if (depth == 0) {
            // A number or literal at the top ends where its characters do.
            size_t end = i;
            while (end < text.size() && !isSpace(text[end]) && text[end] != '{' && text[end] != '[' &&
                   text[end] != '"' && text[end] != ',' && text[end] != '}' && text[end] != ']')
                ++end;
            return end;
        }
    }
    // A string or bracket left open reaches the end of the text.
    return text.size();
}

bool onlySpaceFrom(std::string_view text, size_t from) {
    for (size_t i = from; i < text.size(); ++i)
        if (!isSpace(text[i])) return false;
    return true;
}

}  // namespace engine::json_tolerance
