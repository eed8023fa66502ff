#pragma once

#include "Modules/Review/Runtime/Secondary/IReviewController.h"

namespace Tamsel::Brovan::Review {

// The editor's review dialog: none. The service does not use it.
class ReviewEditorController : public IReviewController {
public:
    void PrepareReview() override {}
    bool RequestReview() override { return false; }
};

} // namespace Tamsel::Brovan::Review
