#pragma once

#include "Platform/Fields/Fields.h"

#include <string>

namespace Platform::Engine {
class World;
}

namespace Tamsel::Core {

class SceneController;

// A scene the kernel knows (one entry of KernelSettings.scenes).
class SceneModel {
public:
    enum class LOAD_TYPE {
        SYNC = 0,           // replaces the loaded scenes, at once
        ADDITIVE_SYNC = 1,  // added to them, at once
        ASYNC = 2,          // replaces them, over a few frames
        ADDITIVE_ASYNC = 3, // added to them, over a few frames
    };

    // The engine scene's name.
    std::string sceneName;
    int id = 0;
    // The name of the scene object that carries the scene's SceneController; empty for a scene without enter
    // and exit steps.
    std::string sceneControllerName;
    LOAD_TYPE loadType = LOAD_TYPE::ASYNC;
    // The progress of the scene's current load, 0 to 1; not authored.
    float loadProgress = 0.0f;

    bool isAdditive() const { return loadType == LOAD_TYPE::ADDITIVE_SYNC || loadType == LOAD_TYPE::ADDITIVE_ASYNC; }
    bool isAsync() const { return loadType == LOAD_TYPE::ASYNC || loadType == LOAD_TYPE::ADDITIVE_ASYNC; }
    // The SceneController of the active object named sceneControllerName in the world's loaded scenes.
    SceneController* sceneController(const Platform::Engine::World& world) const;

    static void DescribeFields(Platform::Fields::Fields<SceneModel>& f) {
        f("sceneName", &SceneModel::sceneName).Required().NotEmpty();
        f("id", &SceneModel::id);
        f("sceneControllerName", &SceneModel::sceneControllerName);
        f("loadType", &SceneModel::loadType);
    }

    friend const Platform::Fields::EnumNames<LOAD_TYPE>& EnumFieldNames(LOAD_TYPE) {
        static const Platform::Fields::EnumNames<LOAD_TYPE> names{{LOAD_TYPE::SYNC, "SYNC"},
                                                                  {LOAD_TYPE::ADDITIVE_SYNC, "ADDITIVE_SYNC"},
                                                                  {LOAD_TYPE::ASYNC, "ASYNC"},
                                                                  {LOAD_TYPE::ADDITIVE_ASYNC, "ADDITIVE_ASYNC"}};
        return names;
    }
};

} // namespace Tamsel::Core
