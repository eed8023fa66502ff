#pragma once

#include "Platform/Fsm/Graph.h"

#include <set>
#include <string>
#include <string_view>

namespace Tamsel::Fsm {

// Reads the "machine" member of a graph into a machine component's authored settings. "class" is always
// known (it picks the component); any other member the component does not read is a problem, and so is a
// value of the wrong type.
class MachineSettings {
public:
    explicit MachineSettings(const Platform::Fsm::Graph& graph) : graph(graph) {}

    void Read(std::string_view name, bool& target);
    void Read(std::string_view name, std::string& target);
    // True when every member was read; otherwise the problems, naming the file and the member.
    bool Finish(std::string& problem) const;

private:
    template <class T>
    void ReadAs(std::string_view name, T& target, std::string_view typeName);

    const Platform::Fsm::Graph& graph;
    std::set<std::string, std::less<>> known{"class"};
    std::string problems;
};

} // namespace Tamsel::Fsm
