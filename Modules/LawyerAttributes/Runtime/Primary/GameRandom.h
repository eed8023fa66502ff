#pragma once

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::LawyerAttributes {

// The context's one random source, or the engine's shared one where the context binds none.
Platform::Engine::Random& GameRandom(Platform::DI::DiContainer& container);

} // namespace Tamsel::Brovan::LawyerAttributes
