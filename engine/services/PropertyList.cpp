/*
 * Turns property list XML into a tree of PlistValue. parse finds the top element, and readValue
 * and readDict call each other down the tree, passing the depth along. One bad element fails the
 * whole parse, and the result is built in a local value, so the caller's output changes only on
 * success. Scalars keep their text as written; the as... methods convert it when asked, so a
 * malformed number shows up there and not in parse.
 */
#include "engine/services/PropertyList.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/services/FileUtils.h"

namespace engine {

namespace {

bool readValue(const tinyxml2::XMLElement& element, PlistValue& out, int depth);

bool readDict(const tinyxml2::XMLElement& element, PlistValue& out, int depth) {
    out.type = PlistValue::Type::Dict;
    // Children are taken in pairs, a key and then its value, so a key without a value or a value
    // without a key fails the dictionary.
    for (const tinyxml2::XMLElement* key = element.FirstChildElement(); key;) {
        if (std::strcmp(key->Name(), "key") != 0) return false;
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (!value) return false;
        PlistValue parsed;
        if (!readValue(*value, parsed, depth + 1)) return false;
        const char* name = key->GetText();
        // An empty key element is stored under "", and a repeated key replaces the earlier value.
        out.dict[name ? name : ""] = std::move(parsed);
        key = value->NextSiblingElement();
    }
    return true;
}

bool readValue(const tinyxml2::XMLElement& element, PlistValue& out, int depth) {
    // Bounds the recursion, so deeply nested input fails instead of exhausting the stack. The top
    // element is depth 0, and depth kMaxDepth itself is still accepted.
    if (depth > PropertyList::kMaxDepth) return false;
    const char* name = element.Name();
    const char* text = element.GetText();
    out.text = text ? text : "";
    if (std::strcmp(name, "dict") == 0) return readDict(element, out, depth);
    if (std::strcmp(name, "array") == 0) {
        out.type = PlistValue::Type::Array;
        for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            PlistValue parsed;
            if (!readValue(*child, parsed, depth + 1)) return false;
            out.array.push_back(std::move(parsed));
        }
        out.text.clear();
        return true;
    }
    if (std::strcmp(name, "string") == 0) out.type = PlistValue::Type::String;
    else if (std::strcmp(name, "integer") == 0) out.type = PlistValue::Type::Integer;
    else if (std::strcmp(name, "real") == 0) out.type = PlistValue::Type::Real;
    else if (std::strcmp(name, "date") == 0) out.type = PlistValue::Type::Date;
    else if (std::strcmp(name, "data") == 0) out.type = PlistValue::Type::Data;
    else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out.type = PlistValue::Type::Bool;
        // These elements carry their value in their name, so the name becomes the text that the
        // conversions compare with "true".
        out.text = name;
    } else {
        return false;
    }
    return true;
}

}  // namespace

const std::string& PlistValue::asString() const {
    static const std::string empty;
    return type == Type::Array || type == Type::Dict ? empty : text;
}

long long PlistValue::asInteger(long long fallback) const {
    const std::string& s = asString();
    if (type == Type::Bool) return s == "true" ? 1 : 0;
    char* end = nullptr;
    // strtoll leaves errno alone on success, so an older ERANGE would otherwise look like an
    // overflow here.
    errno = 0;
    long long value = std::strtoll(s.c_str(), &end, 10);
    // The fallback covers text with no leading number, containers (whose asString is empty) and
    // values out of range. Trailing text is ignored: "3.7" gives 3.
    if (end == s.c_str() || errno == ERANGE) return fallback;
    return value;
}

double PlistValue::asReal(double fallback) const {
    const std::string& s = asString();
    if (type == Type::Bool) return s == "true" ? 1.0 : 0.0;
    char* end = nullptr;
    double value = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? fallback : value;
}

bool PlistValue::asBool(bool fallback) const {
    if (type == Type::Bool) return text == "true";
    // Numbers are true when not zero, so 0.5 is true; a number whose text cannot be read counts as
    // 0, hence false, and not as the fallback.
    if (type == Type::Integer || type == Type::Real) return asReal(0.0) != 0.0;
    return fallback;
}

bool PropertyList::parse(std::string_view xml, PlistValue& out) {
    if (xml.empty()) return false;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return false;
    const tinyxml2::XMLElement* top = root;
    if (std::strcmp(root->Name(), "plist") == 0) {
        top = root->FirstChildElement();
        // A plist wrapper must hold exactly one element. Without the wrapper, the root itself is
        // the value.
        if (!top || top->NextSiblingElement()) return false;
    }
    PlistValue parsed;
    if (!readValue(*top, parsed, 0)) return false;
    out = std::move(parsed);
    return true;
}

bool PropertyList::parseDictionary(std::string_view xml, ValueMap& out) {
    PlistValue value;
    // A valid list whose top is not a dictionary also fails, and `out` then keeps its old
    // contents.
    if (!parse(xml, value) || value.type != PlistValue::Type::Dict) return false;
    out = std::move(value.dict);
    return true;
}

bool PropertyList::readDictionaryFile(const std::string& name, ValueMap& out) {
    // Empty data fails in parse, so it gives false and not an empty dictionary.
    return parseDictionary(FileUtils::instance().getDataFromFile(name), out);
}

}  // namespace engine
