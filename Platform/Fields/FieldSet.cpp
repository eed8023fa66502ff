/*
 * Reads a JSON object onto an untyped record and prints a record as text, both through the
 * functions stored with each field. Read goes through the file's members first, then looks for
 * required fields that were not seen, then runs the whole-record checks. A failure returns at once
 * and leaves the fields read so far changed.
 */
#include "Platform/Fields/FieldSet.h"

#include "Platform/Common/ValueText.h"

#include <algorithm>

namespace Platform::Fields {

std::string NumberText(double value) { return ValueText(value); }
std::string NumberText(float value) { return ValueText(value); }

const FieldSet::Field* FieldSet::Find(std::string_view key) const {
    for (const Field& f : fields)
        if (f.key == key) return &f;
    return nullptr;
}

std::string FieldSet::Text(const void* record) const {
    std::string text;
    for (const Field& f : fields) {
        if (!text.empty()) text += ", ";
        text += f.key + " " + (f.text ? f.text(record) : std::string("?"));
    }
    return text;
}

bool FieldSet::Read(void* record, Value value, ReadContext& context,
                    std::initializer_list<std::string_view> skip) const {
    if (value.kind() != Value::Kind::Object) return context.Fail("expected an object, got " + value.Describe());
    std::vector<const Field*> seen;
    for (const auto& [key, member] : value.Members()) {
        if (key.starts_with("//")) continue;
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const Field* field = Find(key);
        if (!field) return context.Fail("unknown field '" + key + "'");
        seen.push_back(field);
        // Both scopes last until the end of this iteration, so a failure inside names this key and
        // nested reads see this field's rules.
        auto scope = context.Key(key);
        auto rules = context.WithRules(field->rules);
        if (!field->read(record, member, context)) return false;
    }
    // The key scopes have closed by now, so the message carries the record's own place: "spawn:
    // missing field 'prefab'".
    for (const Field& f : fields)
        if (f.rules.required && std::find(seen.begin(), seen.end(), &f) == seen.end())
            return context.Fail("missing field '" + f.key + "'");
    for (const Check& check : checks)
        if (std::optional<std::string> broken = check(record)) return context.Fail(*broken);
    return true;
}

} // namespace Platform::Fields
