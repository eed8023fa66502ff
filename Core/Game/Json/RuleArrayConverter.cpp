/*
 * Maps the alternatives of a rule value to JSON kinds and back. Reading builds the whole list
 * before it touches the target, so a failure part way leaves the target as it was.
 */
#include "Core/Game/Json/RuleArrayConverter.h"

#include <limits>
#include <type_traits>
#include <variant>

namespace Tamsel::Json {

void RuleArrayConverter::Write(const tamsel::RuleArray& value, Writer& w) {
    w.BeginArray();
    for (const tamsel::RuleValue& item : value) {
        std::visit(
            [&w](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The branches are chosen at compile time per alternative, with text as the last
                // one. Double writes 2 as "2.0", so it comes back as a double and not as an
                // integer.
                if constexpr (std::is_same_v<V, std::nullptr_t>)
                    w.Null();
                else if constexpr (std::is_same_v<V, bool>)
                    w.Bool(v);
                else if constexpr (std::is_same_v<V, std::int64_t>)
                    w.Int(v);
                else if constexpr (std::is_same_v<V, double>)
                    w.Double(v);
                else
                    w.String(v);
            },
            item);
    }
    w.EndArray();
}

void RuleArrayConverter::Read(const Node& node, tamsel::RuleArray& target, Reader& r) {
    std::vector<tamsel::RuleValue> items;
    if (!node.IsNull()) {
        if (!node.IsArray()) r.Mismatch(node, "an array");
        items.resize(node.Size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Holds the index in the error path until this turn of the loop ends.
            auto at = r.Enter(i);
            Node item = node.Element(i);
            tamsel::RuleValue& value = items[i]; // null until set
            switch (item.Kind()) {
            case JsonKind::Null: break;
            case JsonKind::Boolean: value = item.Bool(); break;
            case JsonKind::Integer:
                value = detail::ReadSigned(item, r, std::numeric_limits<std::int64_t>::min(),
                                           std::numeric_limits<std::int64_t>::max(), "a 64-bit integer");
                break;
            case JsonKind::Float: value = item.Number(); break;
            // Names the alternative outright, so no conversion can choose another one.
            case JsonKind::String: value.emplace<std::string>(item.String()); break;
            default: r.Mismatch(item, "a plain value");
            }
        }
    }
    target = tamsel::RuleArray(std::move(items));
}

} // namespace Tamsel::Json
