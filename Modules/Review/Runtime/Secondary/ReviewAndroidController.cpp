/*
 * Fetches the review information ahead of time and launches the review flow with it on request;
 * both the information and the end of the flow are reported through callbacks.
 */
#include "Modules/Review/Runtime/Secondary/ReviewAndroidController.h"

#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Review {

using Platform::Engine::Log;
using Platform::Review::IInAppReviewService;

void ReviewAndroidController::PrepareReview() {
    if (!manager) return;
    std::weak_ptr<int> living = life;
    manager->RequestReviewInfo(
        [this, living](const std::string& error, std::optional<Platform::Review::ReviewInfo> info) {
            // The answer can come after this controller is destroyed; the expired token ends the
            // callback before it touches a member.
            if (living.expired()) return;
            // An error leaves any information from an earlier answer in place.
            if (info && error == IInAppReviewService::NoError) reviewInfo = std::move(info);
            Log::Info("#Review# Request review completed: " + error);
        });
}

bool ReviewAndroidController::RequestReview() {
    if (!manager || !reviewInfo) return false;
    std::shared_ptr<const Platform::Review::ReviewFlowOperation> launch = manager->LaunchReviewFlow(
        *reviewInfo, [](const std::string& error) { Log::Info("#Review# OnReviewFlowCompleted: " + error); });
    // A launch that is null or still running counts as shown; one already done with an error gives
    // false, so that the caller can fall back.
    return !(launch && launch->isDone && launch->error != IInAppReviewService::NoError);
}

} // namespace Tamsel::Brovan::Review
