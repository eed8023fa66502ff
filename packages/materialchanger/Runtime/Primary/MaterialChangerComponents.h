#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Materials {

// "InteriorArea" and "InteriorMaterialChanger" for scene data.
void RegisterMaterialChangerComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Materials
