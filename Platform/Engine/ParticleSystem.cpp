/*
 * Play and Stop set the playing flag and append their names, repeated calls included.
 */
#include "Platform/Engine/ParticleSystem.h"

namespace Platform::Engine {

void ParticleSystem::Play() {
    playing = true;
    calls.emplace_back("Play");
}

void ParticleSystem::Stop() {
    playing = false;
    calls.emplace_back("Stop");
}

} // namespace Platform::Engine
