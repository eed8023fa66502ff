#pragma once

#include "Modules/Review/Runtime/Primary/IReviewService.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Review {
class IInAppReviewService;
}

namespace Tamsel::Brovan::Review {

class IReviewController;
class IReviewFallback;

// The platform's review dialog (asked for its information when the service is made), and the game's popup
// while the player has not answered it when the dialog cannot be shown.
class ReviewService : public IReviewService {
public:
    ReviewService(std::unique_ptr<IReviewController> controller, IReviewFallback* fallback);
    // Over the platform's in-app review service.
    explicit ReviewService(Platform::DI::DiContainer& container);
    ~ReviewService() override;

    void PrepareReview() override;
    void RequestReview() override;
    void RequestFallbackReview() override;

    IReviewController& Controller() const { return *controller; }

private:
    std::unique_ptr<IReviewController> controller;
    IReviewFallback* fallback;
};

} // namespace Tamsel::Brovan::Review
