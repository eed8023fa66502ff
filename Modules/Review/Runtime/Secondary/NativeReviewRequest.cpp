/*
 * Does nothing: the three strings are ignored and no review is requested.
 */
#include "Modules/Review/Runtime/Secondary/NativeReviewRequest.h"

namespace Tamsel::Brovan::Review {

void NativeReviewRequest::RequestReview(const std::string&, const std::string&, const std::string&) {}

} // namespace Tamsel::Brovan::Review
