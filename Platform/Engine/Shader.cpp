/*
 * Keeps named global floats in one process-wide map that lasts until it is cleared.
 */
#include "Platform/Engine/Shader.h"

#include <functional>
#include <map>
#include <string>

namespace Platform::Engine {
namespace {

// The transparent comparator lets lookups use a string_view without building a string.
std::map<std::string, float, std::less<>>& Globals() {
    static std::map<std::string, float, std::less<>> globals;
    return globals;
}

} // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    Globals().insert_or_assign(std::string(name), value);
}

// An unset name and a stored 0 look alike here; FindGlobalFloat tells them apart.
float Shader::GetGlobalFloat(std::string_view name) { return FindGlobalFloat(name).value_or(0.0f); }

std::optional<float> Shader::FindGlobalFloat(std::string_view name) {
    const auto& globals = Globals();
    auto found = globals.find(name);
    if (found == globals.end()) return std::nullopt;
    return found->second;
}

void Shader::ClearGlobals() { Globals().clear(); }

} // namespace Platform::Engine
