#pragma once

namespace Tamsel::Brovan::Review {

// The store review: the platform's dialog, or the game's own popup when the platform's cannot be shown.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual void PrepareReview() = 0;
    virtual void RequestReview() = 0;
    virtual void RequestFallbackReview() = 0;
};

} // namespace Tamsel::Brovan::Review
