/*
 * Binds the game's implementations to the interfaces that the attributes module asks for, and the
 * two card helpers under their own types. Each binding is a single shared instance.
 */
#include "Game/LawyerAttributes/LawyerAttributesGameInstaller.h"

#include "Game/LawyerAttributes/BrovanAttributeApplicatorService.h"
#include "Game/LawyerAttributes/BrovanAttributeStaticModelProvider.h"
#include "Game/LawyerAttributes/BrovanAttributeUnlockedProvider.h"
#include "Game/LawyerAttributes/UIAttributeFormatProvider.h"
#include "Game/LawyerAttributes/UILawyerAttributesAdapter.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

void LawyerAttributesGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using namespace Brovan::LawyerAttributes;
    container.Bind<IAttributeStaticModelProvider>().To<BrovanAttributeStaticModelProvider>().AsSingle();
    container.Bind<IAttributeUnlockedProvider>().To<BrovanAttributeUnlockedProvider>().AsSingle();
    container.Bind<IAttributeApplicatorService>().To<BrovanAttributeApplicatorService>().AsSingle();
    // The adapter resolves this provider in its container constructor and keeps a reference to it,
    // so the binding must stay and the instance must outlive the adapter.
    container.Bind<UIAttributeFormatProvider>().AsSingle();
    container.Bind<UILawyerAttributesAdapter>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Lawyers
