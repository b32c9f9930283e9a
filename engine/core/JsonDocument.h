#pragma once
// A parsed JSON document and read-only views of its values, for the readers of levels,
// layouts and skeleton descriptions. simdjson parses it (several times faster than a tree of
// allocated nodes); only its error codes are used, so nothing throws. A missing value (a key
// not there, an index past the end, a member of a non-object) is a view of kind "missing"
// that answers false to every test, so readers chain lookups without checks in between.
#include <simdjson.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class JsonValue;
struct JsonField;
template <class Container, class Item>
class JsonRange;
// The elements of an array in order (none for any other kind).
using JsonItems = JsonRange<simdjson::dom::array, JsonValue>;
// The members of an object in document order (none for any other kind).
using JsonFields = JsonRange<simdjson::dom::object, JsonField>;

class JsonValue {
public:
    JsonValue() = default;
    explicit JsonValue(simdjson::dom::element element) : element_(element), present_(true) {}

    bool present() const { return present_; }
    bool isObject() const { return present_ && element_.is_object(); }
    bool isArray() const { return present_ && element_.is_array(); }
    bool isNumber() const { return present_ && element_.is_number(); }
    bool isString() const { return present_ && element_.is_string(); }
    bool isBool() const { return present_ && element_.is_bool(); }
    bool isNull() const { return present_ && element_.is_null(); }

    // How member names compare: exactly; as the level files have always been read, without
    // regard to ASCII case and only up to a "\u0000" in the name; or exactly up to such a zero.
    enum class Names { Exact, AnyCase, UpToZero };

    // The first member named `key` (names compare exactly); missing when this is no object.
    JsonValue operator[](std::string_view key) const;
    JsonValue member(std::string_view key, Names names) const;
    // The element at `index` of an array; missing past the end or when this is no array.
    JsonValue at(size_t index) const;
    JsonItems items() const;
    JsonFields fields() const;
    // The first member of each name in `keys`, found in one pass over the object (missing
    // where absent): a lookup per name walks the members again for every name.
    template <size_t N>
    std::array<JsonValue, N> members(const std::array<std::string_view, N>& keys, Names names = Names::Exact) const {
        return members(
            keys, [](const JsonField&) {}, names);
    }
    // The same, handing every member whose name is not in `keys` to `other` in order.
    template <size_t N, class Other>
    std::array<JsonValue, N> members(const std::array<std::string_view, N>& keys, Other&& other,
                                     Names names = Names::Exact) const;

    // The number as a double; 0 when this is no number.
    double number() const;
    // The number cut toward zero and held to the int range; 0 when this is no number.
    int integer() const;
    // The integer of a number into `out`; false (out untouched) when this is no number.
    bool readInt(int& out) const;
    int intOr(int fallback) const {
        readInt(fallback);
        return fallback;
    }
    // The text of a string; empty for other kinds.
    std::string_view string() const;
    // true only for the literal true.
    bool isTrue() const;

private:
    // Inline and without a search for the zero: level files compare every member's name
    // this way. The name matches when its first key.size() bytes do and a zero or nothing
    // follows them.
    static bool sameNameAnyCase(std::string_view name, std::string_view key) {
        if (name.size() < key.size() || (name.size() > key.size() && name[key.size()] != '\0')) return false;
        for (size_t i = 0; i < key.size(); ++i) {
            unsigned char a = static_cast<unsigned char>(name[i]), b = static_cast<unsigned char>(key[i]);
            if (a != b && (a | 0x20) != (b | 0x20)) return false;
            if (a != b && ((a | 0x20) < 'a' || (a | 0x20) > 'z')) return false;
        }
        return true;
    }
    static bool sameNameUpToZero(std::string_view name, std::string_view key) {
        if (name.size() < key.size() || (name.size() > key.size() && name[key.size()] != '\0')) return false;
        return name.substr(0, key.size()) == key;
    }

    simdjson::dom::element element_;
    bool present_ = false;
};

struct JsonField {
    explicit JsonField(simdjson::dom::key_value_pair pair) : key(pair.key), value(pair.value) {}
    std::string_view key;
    JsonValue value;
};

template <class Container, class Item>
class JsonRange {
public:
    class iterator {
    public:
        explicit iterator(typename Container::iterator it) : it_(it) {}
        Item operator*() const { return Item(*it_); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const iterator& other) const { return it_ != other.it_; }

    private:
        typename Container::iterator it_;
    };

    JsonRange() = default;
    explicit JsonRange(Container container) : container_(container), present_(true) {}
    iterator begin() const { return present_ ? iterator(container_.begin()) : iterator({}); }
    iterator end() const { return present_ ? iterator(container_.end()) : iterator({}); }

private:
    Container container_;
    bool present_ = false;
};

template <size_t N, class Other>
std::array<JsonValue, N> JsonValue::members(const std::array<std::string_view, N>& keys, Other&& other,
                                            Names names) const {
    std::array<JsonValue, N> found;
    for (const JsonField& field : fields()) {
        size_t i = 0;
        if (names == Names::Exact)
            while (i < N && field.key != keys[i]) ++i;
        else if (names == Names::AnyCase)
            while (i < N && !sameNameAnyCase(field.key, keys[i])) ++i;
        else
            while (i < N && !sameNameUpToZero(field.key, keys[i])) ++i;
        if (i == N)
            other(field);
        else if (!found[i].present())
            found[i] = field.value;
    }
    return found;
}

class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // What may follow the document's value: only white space, or anything (not looked at).
    enum class After { Space, Anything };

    // False when the bytes hold no JSON value (white space around it allowed), with what
    // engine/core/JsonTolerance.h lists also taken, or when more than `after` allows follows
    // it. The views of an earlier parse of this document are no longer valid afterwards.
    bool parse(std::string_view bytes, After after = After::Space);
    // After a failed parse: whether the bytes begin with one whole JSON value and go on
    // after it, which tells a damaged end of a file from text that is no JSON at all.
    bool textAfterValue() const { return textAfterValue_; }
    // The top value; missing before a successful parse.
    JsonValue root() const { return root_; }

    struct Workspace;

private:
    bool parseStrict(std::string_view bytes);

    std::unique_ptr<Workspace> workspace_;
    JsonValue root_;
    bool textAfterValue_ = false;
};

}  // namespace engine
