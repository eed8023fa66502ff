#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Review {

// What the service hands over to launch its review flow.
struct ReviewInfo {
    std::string id;
};

// A launch of the review flow: whether it has ended, and with which error ("NoError" when none).
struct ReviewFlowOperation {
    bool isDone = false;
    std::string error = "NoError";
};

// The platform's in-app review service: review information asked once, then a review flow the platform shows
// when it sees fit (the app learns nothing of whether it showed). Answers come on the main thread.
class IInAppReviewService {
public:
    static constexpr const char* NoError = "NoError";

    // `error` is "NoError" with the information, or the service's error name without.
    using InfoDone = std::function<void(const std::string& error, std::optional<ReviewInfo> info)>;
    using FlowDone = std::function<void(const std::string& error)>;

    virtual ~IInAppReviewService() = default;
    virtual void RequestReviewInfo(InfoDone done) = 0;
    // The operation as it stands on return; `done` hears its end.
    virtual std::shared_ptr<const ReviewFlowOperation> LaunchReviewFlow(const ReviewInfo& info, FlowDone done) = 0;
};

} // namespace Platform::Review
