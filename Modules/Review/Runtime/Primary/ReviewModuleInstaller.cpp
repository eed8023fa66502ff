#include "Modules/Review/Runtime/Primary/ReviewModuleInstaller.h"

#include "Modules/Review/Runtime/Primary/ReviewService.h"
#include "Modules/Review/Runtime/Secondary/DefaultReviewFallback.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Review {

void ReviewModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::DI::StandIn<IReviewFallback, DefaultReviewFallback>(container);
    container.Bind<IReviewService>().To<ReviewService>().AsSingle();
}

} // namespace Tamsel::Brovan::Review
