#pragma once

namespace Platform::Routines {

enum class RoutineStatus {
    Running,   // started and not over yet
    Completed, // its body ran to the end
    Failed,    // an error left its body; the error was logged
    Stopped,   // stopped, or its owner or the world went first
};

} // namespace Platform::Routines
