#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Builders {

// The builders' scene components by name: "BuilderView".
void RegisterBuildersComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Builders
