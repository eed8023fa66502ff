/*
 * Parses JSON text with nlohmann::json into a tree that a Document owns, and reads the tree
 * through Value, which holds just an untyped pointer to one node. The accessors turn that pointer
 * back into a node and check its type first, so asking for the wrong type gives false, zero,
 * nullopt or something empty instead of an exception. Views stay usable when their Document is
 * moved, because the tree sits on the heap behind a unique_ptr and keeps its address.
 */
#include "Platform/Fields/Document.h"
#include "Platform/Fields/Value.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <vector>

namespace Platform::Fields {

namespace {

using Json = nlohmann::ordered_json;

// The cast is valid because the pointers put into a Value here are addresses of Json nodes. A
// default-made Value has no node and reads as JSON null, which spares the callers a null check.
const Json& NodeOf(const void* node) {
    static const Json null;
    return node ? *static_cast<const Json*>(node) : null;
}

} // namespace

// The library stores 7 as unsigned and -7 as signed, and both are Integer; 7.0 is stored as a
// float and is a Number, even though it has no fraction.
Value::Kind Value::kind() const {
    const Json& j = NodeOf(node);
    switch (j.type()) {
    case Json::value_t::boolean: return Kind::Boolean;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return Kind::Integer;
    case Json::value_t::number_float: return Kind::Number;
    case Json::value_t::string: return Kind::Text;
    case Json::value_t::array: return Kind::Array;
    case Json::value_t::object: return Kind::Object;
    default: return Kind::Null;
    }
}

std::string Value::Describe() const {
    const Json& j = NodeOf(node);
    switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Boolean: return j.get<bool>() ? "true" : "false";
    case Kind::Integer:
    case Kind::Number: return "the number " + j.dump();
    case Kind::Text: {
        std::string text = j.dump();
        // The dumped text includes its quotes and escapes. 38 characters plus the three dots and a
        // closing quote make 42, so a shortened text is never longer than the longest one shown
        // whole.
        if (text.size() > 42) text = text.substr(0, 38) + "...\"";
        return "a text (" + text + ")";
    }
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
    }
    return "a value";
}

bool Value::AsBool() const {
    const Json& j = NodeOf(node);
    return j.is_boolean() && j.get<bool>();
}

std::optional<std::int64_t> Value::AsInteger() const {
    const Json& j = NodeOf(node);
    // Tested before is_number_integer, which is true for unsigned numbers too; reading a large one
    // as signed would wrap. 9223372036854775807 is accepted, and 9223372036854775808 gives
    // nullopt.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (j.is_number_integer()) return j.get<std::int64_t>();
    return std::nullopt;
}

double Value::AsNumber() const {
    const Json& j = NodeOf(node);
    return j.is_number() ? j.get<double>() : 0.0;
}

std::string Value::AsText() const {
    const Json& j = NodeOf(node);
    return j.is_string() ? j.get<std::string>() : std::string();
}

std::size_t Value::size() const {
    const Json& j = NodeOf(node);
    return j.is_array() || j.is_object() ? j.size() : 0;
}

Value Value::operator[](std::size_t index) const {
    const Json& j = NodeOf(node);
    // The library leaves an index past the end of a const array undefined, so it is caught here
    // and answered with a null view.
    if (!j.is_array() || index >= j.size()) return Value();
    return Value(&j[index]);
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
    std::vector<std::pair<std::string, Value>> members;
    const Json& j = NodeOf(node);
    if (!j.is_object()) return members;
    // Iterators are used because they give the key along with the value. Keys are copied; the
    // values remain views into the tree, in the file's order, which ordered_json keeps.
    for (auto it = j.begin(); it != j.end(); ++it) members.emplace_back(it.key(), Value(&it.value()));
    return members;
}

std::optional<Value> Value::Find(std::string_view key) const {
    const Json& j = NodeOf(node);
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(std::string(key));
    if (it == j.end()) return std::nullopt;
    return Value(&*it);
}

struct Document::Impl {
    Json root;
};

Document::Document(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
// The moves and the destructor are defined here, where Impl is complete, as unique_ptr needs to
// delete it.
Document::Document(Document&& other) noexcept = default;
Document& Document::operator=(Document&& other) noexcept = default;
Document::~Document() = default;

// Must not be called on a moved-from Document, whose impl is null.
Value Document::Root() const { return Value(&impl->root); }

std::optional<Document> Document::Parse(std::string_view text, std::string& error) {
    // The library keeps the last of two equal keys; a hand-written file that repeats one is a mistake.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    std::string repeated;
    // Keeps one set of keys per open object, so {"a": {"b": 1}, "b": 2} is fine while {"a": 1,
    // "a": 2} records "a". Only the first repeat is kept, and parsing goes on, so a syntax error
    // further on is reported instead of it. Returning true keeps the parsed value; false would
    // drop it from the tree.
    auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start: keysOfOpenObjects.emplace_back(); break;
        case Json::parse_event_t::object_end:
            if (!keysOfOpenObjects.empty()) keysOfOpenObjects.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!keysOfOpenObjects.empty() && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second &&
                repeated.empty())
                repeated = parsed.get<std::string>();
            break;
        default: break;
        }
        return true;
    };
    auto impl = std::make_unique<Impl>();
    try {
        impl->root = Json::parse(text.begin(), text.end(), watch);
    } catch (const Json::exception& e) {
        // A syntax error, or a number too large for a double ("8e631"): the library's text without its tag,
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
        std::string what = e.what();
        if (auto at = what.find("line "); at != std::string::npos)
            what = what.substr(at);
        else if (auto tag = what.find("] "); tag != std::string::npos)
            what = what.substr(tag + 2);
        error = what;
        return std::nullopt;
    }
    if (!repeated.empty()) {
        error = "the key '" + repeated + "' is written twice in one object";
        return std::nullopt;
    }
    return Document(std::move(impl));
}

} // namespace Platform::Fields
