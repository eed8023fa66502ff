/*
 * Numbers enumeration members as they are constructed and looks them up by text for the Parse
 * templates, which handle a failed lookup.
 */
#include "Core/Lang/EnumBaseType.h"

#include "Platform/Common/TextCase.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace Tamsel::Lang {
namespace {

// A function-local static is initialised on first use, so members built during static
// initialisation in any source file find the counter ready.
std::atomic<int>& Counter() {
    static std::atomic<int> id{0};
    return id;
}

std::string Upper(std::string_view text) { return Platform::ToUpperAscii(text); }

std::string_view Trim(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

EnumBaseType::EnumBaseType(std::string_view name) : Value(Counter().fetch_add(1)), Name(Upper(name)) {}

// The first match in the list wins, and no match gives null.
const EnumBaseType* EnumBaseType::Find(std::span<const EnumField> fields, std::string_view name) {
    std::string_view wanted = Trim(name);
    for (const EnumField& field : fields)
        if (Platform::EqualsIgnoreCase(field.name, wanted)) return field.member;
    return nullptr;
}

void EnumBaseType::LogUndefined(std::string_view name, const std::string& typeName) {
    Platform::Engine::Log::Error(std::string(name) + " is not defined for type " + typeName);
}

} // namespace Tamsel::Lang
