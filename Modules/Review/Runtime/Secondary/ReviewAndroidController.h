#pragma once

#include "Modules/Review/Runtime/Secondary/IReviewController.h"
#include "Platform/Review/IInAppReviewService.h"

#include <memory>
#include <optional>

namespace Tamsel::Brovan::Review {

// The review dialog of the platform's in-app review service. PrepareReview asks the service for its review
// information, kept when it comes; RequestReview launches the review flow with it (the information stays, so a
// later request launches it again) and is true unless there is none or the launch has already failed.
class ReviewAndroidController : public IReviewController {
public:
    // Null: no service, never a dialog.
    explicit ReviewAndroidController(Platform::Review::IInAppReviewService* manager) : manager(manager) {}

    void PrepareReview() override;
    bool RequestReview() override;

    bool HasReviewInfo() const { return reviewInfo.has_value(); }

private:
    Platform::Review::IInAppReviewService* manager;
    std::optional<Platform::Review::ReviewInfo> reviewInfo;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace Tamsel::Brovan::Review
