/*
 * Lets a caller add this module's component to a registry of its choice.
 */
#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Platform::Contexts {

// Registers "SceneContext".
void RegisterContextComponents(SceneData::ComponentRegistry& registry);

} // namespace Platform::Contexts
