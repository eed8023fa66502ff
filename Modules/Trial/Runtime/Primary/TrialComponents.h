#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Trial {

// Registers the trial's scene components: "CourtView".
void RegisterTrialComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Trial
