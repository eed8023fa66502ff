#pragma once

#include "Platform/Review/IInAppReviewService.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Review {

// Fake for tests: keeps the request for information until the test answers it, and records each launch with
// the information it was given; a launch's operation is `launchOperation` as it stands, its end the test's.
class RecordingInAppReviewService final : public IInAppReviewService {
public:
    void RequestReviewInfo(InfoDone done) override {
        ++infoRequests;
        pendingInfo.push_back(std::move(done));
    }
    std::shared_ptr<const ReviewFlowOperation> LaunchReviewFlow(const ReviewInfo& info, FlowDone done) override {
        launches.push_back(info.id);
        pendingFlows.push_back(std::move(done));
        return std::make_shared<ReviewFlowOperation>(launchOperation);
    }

    // Answers every request for information; returns how many there were.
    int AnswerInfo(const std::string& error, std::optional<ReviewInfo> info) {
        std::vector<InfoDone> answering;
        answering.swap(pendingInfo);
        for (auto& done : answering)
            if (done) done(error, info);
        return static_cast<int>(answering.size());
    }
    void EndFlows(const std::string& error) {
        std::vector<FlowDone> ending;
        ending.swap(pendingFlows);
        for (auto& done : ending)
            if (done) done(error);
    }

    int infoRequests = 0;
    ReviewFlowOperation launchOperation;
    std::vector<std::string> launches;

private:
    std::vector<InfoDone> pendingInfo;
    std::vector<FlowDone> pendingFlows;
};

} // namespace Platform::Review
