#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core::InApp::UI {

// The sample sales menu's component types, for scene files.
void RegisterSalesMenuComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core::InApp::UI
