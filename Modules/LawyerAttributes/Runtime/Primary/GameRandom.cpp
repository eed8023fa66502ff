/*
 * Looks the source up with TryResolve, because a context without that binding is a normal case
 * here and not an error.
 */
#include "Modules/LawyerAttributes/Runtime/Primary/GameRandom.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

namespace Tamsel::Brovan::LawyerAttributes {

Platform::Engine::Random& GameRandom(Platform::DI::DiContainer& container) {
    Platform::Engine::Random* random = container.TryResolve<Platform::Engine::Random>();
    return random ? *random : Platform::Engine::Random::Shared();
}

} // namespace Tamsel::Brovan::LawyerAttributes
