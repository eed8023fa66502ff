/*
 * Shared checks and text helpers for reading field values and reporting what is wrong with them.
 * Each reader tests the kind of the value before taking its contents, and on a mismatch passes a
 * message to the ReadContext. Readers with an `out` parameter write it only on success, and those
 * returning an optional give an empty one on failure.
 */
#include "Platform/Fields/Codec.h"

#include "Platform/Common/QuotedText.h"
#include "Platform/Engine/SceneObject.h"

#include <cmath>

namespace Platform::Fields::detail {

bool ReadBool(Value value, bool& out, ReadContext& context) {
    if (value.kind() != Value::Kind::Boolean) return context.Fail("expected true or false, got " + value.Describe());
    out = value.AsBool();
    return true;
}

std::optional<std::int64_t> ReadInteger(Value value, std::int64_t min, std::int64_t max, ReadContext& context) {
    if (value.kind() != Value::Kind::Integer) {
        context.Fail("expected a whole number, got " + value.Describe());
        return std::nullopt;
    }
    std::optional<std::int64_t> read = value.AsInteger();
    // Both bounds are inclusive: with 0 and 255, 255 is accepted and 256 fails. An empty result
    // from AsInteger is reported as out of range too.
    if (!read || *read < min || *read > max) {
        context.Fail(value.Describe() + " does not fit: it must be from " + std::to_string(min) + " to " +
                     std::to_string(max));
        return std::nullopt;
    }
    return read;
}

std::optional<double> ReadNumber(Value value, ReadContext& context) {
    if (!value.IsNumber()) {
        context.Fail("expected a number, got " + value.Describe());
        return std::nullopt;
    }
    double read = value.AsNumber();
    // NaN and the infinities are refused here, so callers receive only finite numbers.
    if (!std::isfinite(read)) {
        context.Fail("expected a finite number, got " + value.Describe());
        return std::nullopt;
    }
    return read;
}

bool ReadText(Value value, std::string& out, ReadContext& context) {
    if (value.kind() != Value::Kind::Text) return context.Fail("expected a text, got " + value.Describe());
    out = value.AsText();
    return true;
}

bool ExpectArray(Value value, std::size_t size, ReadContext& context) {
    if (value.kind() != Value::Kind::Array) return context.Fail("expected an array, got " + value.Describe());
    // A size of 0 means any length will do, so this function cannot be used to demand an empty
    // array.
    if (size != 0 && value.size() != size)
        return context.Fail("expected an array of " + std::to_string(size) + " values, got " +
                            std::to_string(value.size()));
    return true;
}

std::optional<std::size_t> FindEnumName(Value value, const std::vector<std::string_view>& names, ReadContext& context) {
    std::string list;
    // Built before the checks because both failure messages quote it; two names come out as "Low,
    // High".
    for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    if (value.kind() != Value::Kind::Text) {
        context.Fail("expected one of " + list + ", got " + value.Describe());
        return std::nullopt;
    }
    const std::string text = value.AsText();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return i;
    context.Fail("unknown value \"" + text + "\"; expected one of " + list);
    return std::nullopt;
}

std::string ShortTypeName(const std::string& name) {
    auto colons = name.rfind("::");
    // Keeps what follows the last "::", so "A::B::Item" becomes "Item"; a name without colons
    // comes back whole.
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

bool ReferenceText(Value value, std::string& out, ReadContext& context) {
    // Null fails here as well, despite the wording of the message, so a caller that accepts null
    // has to deal with it first. The kind is tested before the text is read.
    if (value.kind() != Value::Kind::Text || value.AsText().empty())
        return context.Fail("expected a reference (a text naming an object) or null, got " + value.Describe());
    if (!context.references()) return context.Fail("references to scene objects are not allowed here");
    out = value.AsText();
    return true;
}

std::string QuotedText(std::string_view text) { return Platform::Quoted(text); }

std::string ObjectPath(const Engine::SceneObject& object) {
    std::string path = object.name();
    // Walks up and puts each ancestor in front, giving "Root/Child/Leaf" for Leaf, the
    // slash-separated form that World::Find splits. A root yields just its name.
    for (const Engine::SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

} // namespace Platform::Fields::detail
