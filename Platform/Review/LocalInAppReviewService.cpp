/*
 * Answers review requests with the NoStore error, by a posted call for information and directly
 * for a launch.
 */
#include "Platform/Review/LocalInAppReviewService.h"

#include "Platform/Async/MainThreadDispatcher.h"

#include <utility>

namespace Platform::Review {

void LocalInAppReviewService::RequestReviewInfo(InfoDone done) {
    if (!done) return;
    // The posted call may run after the service is destroyed; the expired pointer then keeps done
    // from being called.
    std::weak_ptr<const void> living = alive;
    Async::MainThreadDispatcher::Post([living, done = std::move(done)] {
        if (!living.expired()) done(NoStore, std::nullopt);
    });
}

std::shared_ptr<const ReviewFlowOperation> LocalInAppReviewService::LaunchReviewFlow(const ReviewInfo&, FlowDone done) {
    auto operation = std::make_shared<ReviewFlowOperation>(ReviewFlowOperation{true, NoStore});
    if (done) done(NoStore);
    return operation;
}

} // namespace Platform::Review
