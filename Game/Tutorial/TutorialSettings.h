#pragma once

#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::Tutorial {

// The app's tutorial switches (Data/Settings/TutorialSettings.json).
struct TutorialSettings {
    // Tutorials are off: the header then treats every "GLOBAL" flag as set.
    bool DisableInEditor = false;

    static void DescribeFields(Platform::Fields::Fields<TutorialSettings>& f) {
        f("DisableInEditor", &TutorialSettings::DisableInEditor);
    }
};

} // namespace Tamsel::Brovan::Game::Tutorial
