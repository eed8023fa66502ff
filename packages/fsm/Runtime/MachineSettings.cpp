/*
 * Copies graph settings into typed variables and gathers all that is wrong into one text, a line
 * for each problem. The Read calls must come before Finish, which reports each setting whose name
 * none of them asked for.
 */
#include "packages/fsm/Runtime/MachineSettings.h"

#include <variant>

namespace Tamsel::Fsm {

template <class T>
void MachineSettings::ReadAs(std::string_view name, T& target, std::string_view typeName) {
    // Noted before the lookup, so an absent setting still appears among the expected names and one
    // of the wrong type is not reported as unknown too.
    known.emplace(name);
    const Platform::Fsm::Value* value = graph.FindSetting(name);
    if (!value) return;
    if (const T* typed = std::get_if<T>(value)) {
        target = *typed;
        return;
    }
    Problem(name, "expected " + std::string(typeName));
}

bool MachineSettings::IsString(std::string_view name) const {
    const Platform::Fsm::Value* value = graph.FindSetting(name);
    return value && std::holds_alternative<std::string>(*value);
}

void MachineSettings::Problem(std::string_view name, const std::string& what) {
    if (!problems.empty()) problems += "\n";
    problems += graph.source() + ": machine." + std::string(name) + ": " + what;
}

void MachineSettings::Read(std::string_view name, bool& target) { ReadAs(name, target, "true or false"); }

void MachineSettings::Read(std::string_view name, std::string& target) { ReadAs(name, target, "a string"); }

bool MachineSettings::Finish(std::string& problem) const {
    // Works on a copy, so calling Finish again does not repeat the unknown members.
    std::string text = problems;
    for (const auto& setting : graph.settings()) {
        if (known.count(setting.name)) continue;
        std::string list;
        for (const std::string& k : known) list += (list.empty() ? "\"" : ", \"") + k + "\"";
        if (!text.empty()) text += "\n";
        text += graph.source() + ": machine." + setting.name + ": unknown member (expected " + list + ")";
    }
    problem = text;
    return text.empty();
}

} // namespace Tamsel::Fsm
