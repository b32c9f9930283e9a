#pragma once
// Reader of dictionary files: XML property lists (<plist><dict><key>..</key><string>..</string>
// ...</dict></plist>) into a tree of values. Reads outside bytes: anything malformed, nested
// too deeply, or of an unknown element kind makes the whole read fail. Never throws.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlistValue {
    enum class Type { String, Integer, Real, Bool, Date, Data, Array, Dict };

    Type type = Type::String;
    std::string text;  // String, Date, Data: the text; Integer, Real: as written; Bool: "true"/"false"
    std::vector<PlistValue> array;
    std::map<std::string, PlistValue> dict;

    // The text of a scalar value ("" for arrays and dictionaries).
    const std::string& asString() const;
    // Leading integer of the text (strtol rules), `fallback` when there is none.
    long long asInteger(long long fallback = 0) const;
    double asReal(double fallback = 0.0) const;
    bool asBool(bool fallback = false) const;
};

class PropertyList {
public:
    using ValueMap = std::map<std::string, PlistValue>;
    static constexpr int kMaxDepth = 64;

    // The document's top value: the single element inside <plist>, or the root element itself
    // when the document has no <plist> wrapper.
    static bool parse(std::string_view xml, PlistValue& out);
    // The top value must be a dictionary.
    static bool parseDictionary(std::string_view xml, ValueMap& out);
    // A dictionary file found through FileUtils' search paths.
    static bool readDictionaryFile(const std::string& name, ValueMap& out);
};

}  // namespace engine
