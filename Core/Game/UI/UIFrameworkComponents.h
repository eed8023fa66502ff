#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core::UI {

// Registers the UI framework's scene components (LoadingScreen, LoginErrorPopup, NewVersionPopup) and the UI
// elements they are made of (Platform::UI::RegisterUIComponents).
void RegisterUIFrameworkComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core::UI
