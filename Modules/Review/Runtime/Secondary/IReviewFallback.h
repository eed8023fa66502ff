#pragma once

namespace Tamsel::Brovan::Review {

// The game's own review popup, for when the platform's dialog cannot be shown.
class IReviewFallback {
public:
    virtual ~IReviewFallback() = default;
    virtual bool ShouldShowReview() const = 0;
    virtual void RequestReview() = 0;
};

} // namespace Tamsel::Brovan::Review
