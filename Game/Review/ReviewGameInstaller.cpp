/*
 * Binds the review fallback interface to the popup class as a single instance, so all requests
 * share one waiting flag.
 */
#include "Game/Review/ReviewGameInstaller.h"

#include "Game/Review/BrovanReviewFallback.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Review {

void ReviewGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Brovan::Review::IReviewFallback>().To<BrovanReviewFallback>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Review
