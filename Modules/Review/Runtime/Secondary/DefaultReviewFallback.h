#pragma once

#include "Modules/Review/Runtime/Secondary/IReviewFallback.h"

namespace Tamsel::Brovan::Review {

// No popup: a game that binds no fallback of its own asks for no review.
class DefaultReviewFallback : public IReviewFallback {
public:
    bool ShouldShowReview() const override { return false; }
    void RequestReview() override {}
};

} // namespace Tamsel::Brovan::Review
