/*
 * Turns a resource path into a checked state-machine graph: the path is resolved to a file, the
 * file is read as text, and GraphReader parses and checks that text. Load does this work and
 * returns the outcome as a Result; LoadOrLog adds the logging, and LoadAsync runs Load from a
 * one-shot frame handler. Nothing is cached here, so loading a path twice reads its file twice.
 */
#include "Platform/Fsm/GraphLoader.h"

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/GraphReader.h"

namespace Platform::Fsm {

GraphLoader::Result GraphLoader::Load(std::string_view resourcePath) {
    Result result;
    std::optional<std::filesystem::path> file = Engine::Resources::Resolve(resourcePath);
    // The status keeps its default, Missing.
    if (!file) {
        result.error = "no state-machine graph at \"" + std::string(resourcePath) + "\"";
        return result;
    }
    // Messages name the file as it stands under the data folder.
    std::string source = file->lexically_relative(Engine::Application::dataPath()).generic_string();
    // lexically_relative gives an empty path when it finds no relation, and one starting with ".."
    // for a file outside the data folder; both fall back to the full path.
    if (source.empty() || source.substr(0, 2) == "..") source = file->generic_string();
    std::optional<std::string> text = Engine::ReadFile(*file);
    if (!text) {
        result.status = Status::Refused;
        result.error = source + ": the file cannot be read";
        return result;
    }
    GraphReader::Result read = GraphReader::Read(*text, source);
    if (!read.graph) {
        result.status = Status::Refused;
        result.error = std::move(read.error);
        return result;
    }
    result.status = Status::Loaded;
    result.graph = std::move(read.graph);
    return result;
}

std::shared_ptr<const Graph> GraphLoader::LoadOrLog(std::string_view resourcePath) {
    Result result = Load(resourcePath);
    if (!result.graph) Engine::Log::Error("#Fsm# " + result.error);
    return result.graph;
}

Async::Task<GraphLoader::Result> GraphLoader::LoadAsync(Engine::World& world, std::string resourcePath) {
    Async::TaskCompletionSource<Result> completion;
    // The handler's id exists only once AddFrameHandler returns, after the closure is built, so
    // both share it through this pointer. The closure needs it to remove itself and run once.
    auto handler = std::make_shared<int>(0);
    // Frame handlers added now first run in the next frame's updates.
    *handler = world.AddFrameHandler(
        [&world, handler, completion, path = std::move(resourcePath)]() mutable {
            world.RemoveFrameHandler(*handler);
            completion.SetResult(Load(path));
        },
        Engine::FramePhase::Update);
    return completion.GetTask();
}

bool GraphLoader::Exists(std::string_view resourcePath) { return Engine::Resources::Resolve(resourcePath).has_value(); }

} // namespace Platform::Fsm
