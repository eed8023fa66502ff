#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core::UI {

// Registers the UI framework's scene components (the loading screen, the splash's popups, the input filter, the
// UI system, its start-up step and installers, the buttons) and the UI elements they are made of
// (Platform::UI::RegisterUIComponents).
void RegisterUIFrameworkComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core::UI
