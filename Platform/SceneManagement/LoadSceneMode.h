#pragma once

namespace Platform::SceneManagement {

enum class LoadSceneMode {
    Single,   // the new scene replaces every loaded scene (but the one of objects kept across changes)
    Additive, // the new scene is added to those loaded
};

} // namespace Platform::SceneManagement
