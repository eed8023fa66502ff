#pragma once

#include "Platform/Fsm/Graph.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamsel::Fsm {

// Reads the "machine" member of a graph into a machine component's authored settings. "class" is always
// known (it picks the component); any other member the component does not read is a problem, and so is a
// value of the wrong type.
class MachineSettings {
public:
    explicit MachineSettings(const Platform::Fsm::Graph& graph) : graph(graph) {}

    void Read(std::string_view name, bool& target);
    void Read(std::string_view name, std::string& target);
    // A member name of an enumeration (listed value first, as for fields); any other text is a problem.
    template <class E>
    void Read(std::string_view name, E& target, const std::vector<std::pair<E, std::string_view>>& members) {
        std::string text;
        Read(name, text); // a value of another type is a problem already
        if (!IsString(name)) return;
        for (const auto& [value, member] : members)
            if (member == text) {
                target = value;
                return;
            }
        Problem(name, "no member named \"" + text + "\"");
    }
    // True when every member was read; otherwise the problems, naming the file and the member.
    bool Finish(std::string& problem) const;

private:
    bool IsString(std::string_view name) const;
    void Problem(std::string_view name, const std::string& what);
    template <class T>
    void ReadAs(std::string_view name, T& target, std::string_view typeName);

    const Platform::Fsm::Graph& graph;
    std::set<std::string, std::less<>> known{"class"};
    std::string problems;
};

} // namespace Tamsel::Fsm
