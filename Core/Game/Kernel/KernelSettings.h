#pragma once

#include "Core/Game/Kernel/SceneModel.h"
#include "Platform/Fields/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Core {

// The kernel's settings (Data/Settings/KernelSettings.json): the scenes it knows and the thresholds of the
// restart rules.
class KernelSettings {
public:
    enum class LANGUAGE_CODE {
        DISABLED = 0,
        ES = 1,
        EN = 2,
        DE = 3,
        PT = 4,
        RU = 5,
        IT = 6,
        FR = 7,
        ZH = 8,
        ZH_TW = 9,
        JA = 10
    };

    std::vector<SceneModel> scenes;
    // The scene the boot flow enters first; a change into it does not run its enter steps.
    int initialSceneId = 0;
    // Carried; read by nothing.
    std::string defaultLoadingScreenName;
    // Seconds in the background after which the game restarts.
    float maxMinimizedDuration = 60.0f;
    // Seconds without a touch after which the inactivity steps run.
    float maxInactivityDuration = 60.0f;
    bool _blockCallOnInvalidSession = true;
    // A language forced in development builds.
    LANGUAGE_CODE forcedLanguage = LANGUAGE_CODE::DISABLED;

    // Whether a server call answered "session opened on another device" withholds its fail callback.
    bool BlockCallOnInvalidSession() const { return _blockCallOnInvalidSession; }

    // The first scene with that id or name (exact), or null.
    SceneModel* GetSceneById(int id);
    const SceneModel* GetSceneById(int id) const;
    SceneModel* GetSceneByName(std::string_view sceneName);
    // Its index in `scenes`, 0 when absent.
    int GetSceneIndexById(int id) const;
    bool autoStartTasks() const { return true; }

    static void DescribeFields(Platform::Fields::Fields<KernelSettings>& f) {
        f("scenes", &KernelSettings::scenes);
        f("initialSceneId", &KernelSettings::initialSceneId);
        f("defaultLoadingScreenName", &KernelSettings::defaultLoadingScreenName);
        f("maxMinimizedDuration", &KernelSettings::maxMinimizedDuration).Min(0);
        f("maxInactivityDuration", &KernelSettings::maxInactivityDuration).Min(0);
        f("_blockCallOnInvalidSession", &KernelSettings::_blockCallOnInvalidSession);
        f("forcedLanguage", &KernelSettings::forcedLanguage);
    }

    friend const Platform::Fields::EnumNames<LANGUAGE_CODE>& EnumFieldNames(LANGUAGE_CODE) {
        using L = LANGUAGE_CODE;
        static const Platform::Fields::EnumNames<L> names{{L::DISABLED, "DISABLED"},
                                                          {L::ES, "ES"},
                                                          {L::EN, "EN"},
                                                          {L::DE, "DE"},
                                                          {L::PT, "PT"},
                                                          {L::RU, "RU"},
                                                          {L::IT, "IT"},
                                                          {L::FR, "FR"},
                                                          {L::ZH, "ZH"},
                                                          {L::ZH_TW, "ZH_TW"},
                                                          {L::JA, "JA"}};
        return names;
    }
};

} // namespace Tamsel::Core
