#pragma once

#include "Platform/DI/DiContainer.h"

namespace Platform::DI {

// Binds C, a do-nothing stand-in, behind I, one instance, unless the context chain binds I already (a
// feature installer that came first, or tests that bind recording systems above the scene). For the
// systems not built yet.
template <class I, class C>
void StandIn(DiContainer& container) {
    if (!container.HasBinding<I>()) container.Bind<I>().template To<C>().AsSingle();
}

} // namespace Platform::DI
