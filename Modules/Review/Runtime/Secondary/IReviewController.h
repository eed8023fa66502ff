#pragma once

namespace Tamsel::Brovan::Review {

// A platform's review dialog.
class IReviewController {
public:
    virtual ~IReviewController() = default;
    virtual void PrepareReview() = 0;
    // True when the dialog is being shown.
    virtual bool RequestReview() = 0;
};

} // namespace Tamsel::Brovan::Review
