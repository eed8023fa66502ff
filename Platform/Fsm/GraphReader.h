#pragma once

#include "Platform/Fsm/Graph.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Fsm {

// Reads a graph from its JSON text (the format of FORMAT.md) and checks it whole: the JSON, the members, the
// variables and their types, the states and every transition's target, every action's name (it must be
// registered) and its parameters. A graph with any fault is refused; the error names the file and the
// place of each fault, one per line ("Fsm/Client.json: states.Walk.on.ARRIVED: no state named \"Wlak\"").
class GraphReader {
public:
    struct Result {
        std::shared_ptr<const Graph> graph; // nullptr when refused
        std::string error;
    };

    // `source` names the text in the graph and in the messages (its file).
    static Result Read(std::string_view text, std::string source);
};

} // namespace Platform::Fsm
