#pragma once

#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/PreparedScene.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::SceneData {

// Reads a scene data file (the format is described in Data/Scenes/README.md) against a component registry.
// The file is read and checked whole before anything is made of it: a syntax error, an unknown key, an unknown
// component type, a field of the wrong type or out of range, a reference that names nothing (or something of
// the wrong type) and a cycle through a field whose references must not form one (a step's dependencies)
// each refuse the whole file, with one message naming the file and the place:
//   Data/Scenes/Boot.json: objects[2].components[0] (TaskWait): unknown field 'secondsToWiat'
class SceneDataReader {
public:
    struct Result {
        std::unique_ptr<PreparedScene> scene; // null when refused
        std::string error;
    };

    static Result Read(std::string_view text, std::string_view file, const ComponentRegistry& registry);
};

} // namespace Platform::SceneData
