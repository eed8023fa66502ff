/*
 * Passes a review request to the controller and turns to the game's popup when the controller
 * answers that no dialog is showing. The constructor already asks for the review information,
 * since it has to arrive before a request can launch the dialog.
 */
#include "Modules/Review/Runtime/Primary/ReviewService.h"

#include "Modules/Review/Runtime/Secondary/IReviewFallback.h"
#include "Modules/Review/Runtime/Secondary/ReviewAndroidController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Review {

ReviewService::ReviewService(std::unique_ptr<IReviewController> controller, IReviewFallback* fallback)
    : controller(std::move(controller)), fallback(fallback) {
    PrepareReview();
}

ReviewService::ReviewService(Platform::DI::DiContainer& container)
    : ReviewService(
          std::make_unique<ReviewAndroidController>(container.TryResolve<Platform::Review::IInAppReviewService>()),
          container.TryResolve<IReviewFallback>()) {}

// Defined here because the header only declares IReviewController, and unique_ptr needs the full
// type to delete it.
ReviewService::~ReviewService() = default;

void ReviewService::PrepareReview() { controller->PrepareReview(); }

void ReviewService::RequestReview() {
    if (!controller->RequestReview()) RequestFallbackReview();
}

void ReviewService::RequestFallbackReview() {
    // The popup may be null, and it decides for itself whether it should still be shown.
    if (fallback && fallback->ShouldShowReview()) fallback->RequestReview();
}

} // namespace Tamsel::Brovan::Review
