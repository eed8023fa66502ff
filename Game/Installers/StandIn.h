#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Installer {

// Binds C, a do-nothing stand-in, behind I, one instance, unless the context chain binds I already (tests
// bind recording systems above the scene). For the systems not built yet.
template <class I, class C>
void StandIn(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<I>()) container.Bind<I>().template To<C>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Installer
