#pragma once

#include "Platform/Engine/Renderer.h"

namespace Platform::Engine {

// The renderer of a particle system: where its particles draw among the UI (a menu's effects move with the
// menu's sorting order).
class ParticleSystemRenderer final : public ClonableComponent<ParticleSystemRenderer, Renderer> {};

} // namespace Platform::Engine
