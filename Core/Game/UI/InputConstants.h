#pragma once

namespace Tamsel::Core::UI {

// The names the input filter (FilteredInputModule::clickableObject) takes besides an object's own.
struct InputConstants {
    // No filter: every object may be tapped.
    static constexpr const char* NO_FILTER = "";
    // No tappable object bears it, so it blocks every tap (and the back key).
    static constexpr const char* LOCK_ALL_FILTER = "GALLINA_VERDES_904";
    // Lets only the back key through to the top menu.
    static constexpr const char* BACK_BUTTON_NAME = "BackButton";
};

} // namespace Tamsel::Core::UI
