#pragma once

#include "Platform/Review/IInAppReviewService.h"

#include <memory>

namespace Platform::Review {

// The review service of a desktop, which has no store: every request for review information fails with
// "NoStoreOnThisDevice", answered on the main thread's queue; a flow launched anyway ends at once with the same
// error.
class LocalInAppReviewService final : public IInAppReviewService {
public:
    static constexpr const char* NoStore = "NoStoreOnThisDevice";

    void RequestReviewInfo(InfoDone done) override;
    std::shared_ptr<const ReviewFlowOperation> LaunchReviewFlow(const ReviewInfo& info, FlowDone done) override;

private:
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace Platform::Review
