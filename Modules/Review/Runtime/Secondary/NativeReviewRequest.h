#pragma once

#include <string>

namespace Tamsel::Brovan::Review {

// The native bridge of the other platform's review request: nothing on this one, and nothing calls it.
class NativeReviewRequest {
public:
    static void RequestReview(const std::string& title, const std::string& message, const std::string& iTunesAppId);
};

} // namespace Tamsel::Brovan::Review
