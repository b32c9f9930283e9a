#include "engine/core/JsonDocument.h"

#include "engine/core/JsonTolerance.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {

// A parser with its buffers and a padded copy of the bytes. Both keep their room between
// documents: a fresh parser allocates buffers the size of the document, which costs as much
// as parsing a small level.
struct JsonDocument::Workspace {
    Workspace() {
        // Deeper documents have always been refused. Should this small allocation fail, the
        // first parse allocates again with the library's own limit.
        constexpr size_t kMaxDepth = 1000;
        simdjson::error_code allocated = parser.allocate(simdjson::SIMDJSON_PADDING, kMaxDepth);
        (void)allocated;
    }
    simdjson::dom::parser parser;
    std::string padded;
};

namespace {

// Kept workspaces; documents alive at the same time take one each (a reader seldom holds
// two). A parser's buffers take about 14 bytes per byte of its largest document, so only
// those for documents up to the size of the largest layouts are kept: under 2 MB in all.
constexpr size_t kKeptWorkspaces = 2;
constexpr size_t kKeptCapacity = 64 * 1024;

std::vector<std::unique_ptr<JsonDocument::Workspace>>& spareWorkspaces() {
    static std::vector<std::unique_ptr<JsonDocument::Workspace>> spare;
    return spare;
}

}  // namespace

JsonDocument::JsonDocument() {
    auto& spare = spareWorkspaces();
    if (spare.empty()) {
        workspace_ = std::make_unique<Workspace>();
    } else {
        workspace_ = std::move(spare.back());
        spare.pop_back();
    }
}

JsonDocument::~JsonDocument() {
    auto& spare = spareWorkspaces();
    if (spare.size() < kKeptWorkspaces && workspace_->parser.capacity() <= kKeptCapacity)
        spare.push_back(std::move(workspace_));
}

bool JsonDocument::parseStrict(std::string_view bytes) {
    std::string& padded = workspace_->padded;
    padded.assign(bytes.data(), bytes.size());
    padded.append(simdjson::SIMDJSON_PADDING, '\0');
    simdjson::dom::element element;
    if (workspace_->parser.parse(padded.data(), bytes.size(), false).get(element) != simdjson::SUCCESS) return false;
    root_ = JsonValue(element);
    return true;
}

bool JsonDocument::parse(std::string_view bytes, After after) {
    root_ = JsonValue();
    textAfterValue_ = false;
    if (parseStrict(bytes)) return true;
    // Only files the strict parser refuses pay for the second pass.
    const std::string strict = json_tolerance::strictText(bytes);
    const size_t end = json_tolerance::endOfFirstValue(strict);
    if (!parseStrict(std::string_view(strict).substr(0, end))) return false;
    if (after == After::Space && !json_tolerance::onlySpaceFrom(strict, end)) {
        root_ = JsonValue();
        textAfterValue_ = true;
        return false;
    }
    return true;
}

JsonValue JsonValue::operator[](std::string_view key) const {
    simdjson::dom::object object;
    simdjson::dom::element value;
    if (!present_ || element_.get(object) != simdjson::SUCCESS || object.at_key(key).get(value) != simdjson::SUCCESS)
        return JsonValue();
    return JsonValue(value);
}

JsonValue JsonValue::member(std::string_view key, Names names) const {
    if (names == Names::Exact) return (*this)[key];
    return members(std::array<std::string_view, 1>{key}, names)[0];
}

JsonValue JsonValue::at(size_t index) const {
    simdjson::dom::array array;
    if (!present_ || element_.get(array) != simdjson::SUCCESS) return JsonValue();
    for (simdjson::dom::element value : array) {
        if (index == 0) return JsonValue(value);
        --index;
    }
    return JsonValue();
}

JsonItems JsonValue::items() const {
    simdjson::dom::array array;
    if (!present_ || element_.get(array) != simdjson::SUCCESS) return JsonItems();
    return JsonItems(array);
}

JsonFields JsonValue::fields() const {
    simdjson::dom::object object;
    if (!present_ || element_.get(object) != simdjson::SUCCESS) return JsonFields();
    return JsonFields(object);
}

double JsonValue::number() const {
    if (!present_) return 0;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    if (element_.get(i) == simdjson::SUCCESS) return static_cast<double>(i);
    if (element_.get(u) == simdjson::SUCCESS) return static_cast<double>(u);
    if (element_.get(d) != simdjson::SUCCESS) return 0;
    // Written for a number beyond a double's range (JsonTolerance.h).
    if (std::fabs(d) == DBL_MAX) return std::copysign(HUGE_VAL, d);
    return d;
}

int JsonValue::integer() const {
    if (!present_) return 0;
    int64_t i = 0;
    if (element_.get(i) == simdjson::SUCCESS)
        return i > INT_MAX ? INT_MAX : i < INT_MIN ? INT_MIN : static_cast<int>(i);
    double d = number();
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return std::isnan(d) ? 0 : static_cast<int>(d);
}

bool JsonValue::readInt(int& out) const {
    if (!isNumber()) return false;
    out = integer();
    return true;
}

std::string_view JsonValue::string() const {
    std::string_view text;
    if (!present_ || element_.get(text) != simdjson::SUCCESS) return {};
    return text;
}

bool JsonValue::isTrue() const {
    bool flag = false;
    return present_ && element_.get(flag) == simdjson::SUCCESS && flag;
}

}  // namespace engine
