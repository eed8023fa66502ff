#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Fsm/Graph.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class World;
}

namespace Platform::Fsm {

// Graphs by resource path under the data folder ("Fsm/People/Client" finds Data/Fsm/People/Client.json).
class GraphLoader {
public:
    enum class Status { Loaded, Missing, Refused };
    struct Result {
        Status status = Status::Missing;
        std::shared_ptr<const Graph> graph; // set when loaded
        std::string error;                  // why not, naming the file
    };

    // Reads and checks the graph now; logs nothing.
    static Result Load(std::string_view resourcePath);
    // The same, with the error logged ("#Fsm# ..."); nullptr when there is no graph.
    static std::shared_ptr<const Graph> LoadOrLog(std::string_view resourcePath);
    // Reads it on a later frame of the world (the next frame's updates) and completes there; logs nothing.
    // The task fails only when the world ends first.
    static Async::Task<Result> LoadAsync(Engine::World& world, std::string resourcePath);
    static bool Exists(std::string_view resourcePath);
};

} // namespace Platform::Fsm
