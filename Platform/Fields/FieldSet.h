#pragma once

#include "Platform/Fields/FieldRules.h"
#include "Platform/Fields/ReadContext.h"
#include "Platform/Fields/Value.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Platform::Fields {

// The fields of one record type, as its DescribeFields lists them (see Fields.h), over an untyped record.
class FieldSet {
public:
    struct Field {
        std::string key;
        FieldRules rules;
        // Reads the value into the field of `record` and checks the rules.
        std::function<bool(void* record, Value value, ReadContext& context)> read;
        // The field's value as one line of text, in the file's form (see Codec.h), for dumps.
        std::function<std::string(const void* record)> text;
    };
    // A rule over the whole record once its fields are read: a message when it is broken.
    using Check = std::function<std::optional<std::string>(const void* record)>;

    std::string typeName;
    std::vector<Field> fields;
    std::vector<Check> checks;

    // Reads a JSON object onto the record. Each key names a field; a key that names none is refused, and so
    // is a missing required field. Keys starting with "//" are comments. Keys in `skip` belong to the caller.
    // Absent fields keep what the record holds (its defaults).
    bool Read(void* record, Value value, ReadContext& context, std::initializer_list<std::string_view> skip = {}) const;

    const Field* Find(std::string_view key) const;
    // "key value, key value": every field of the record, in the order listed.
    std::string Text(const void* record) const;
};

// Texts of numbers for messages: the shortest form that reads back the same.
std::string NumberText(double value);
std::string NumberText(float value);
template <class T>
    requires std::is_integral_v<T> std::string NumberText(T value) { return std::to_string(value); }

} // namespace Platform::Fields
