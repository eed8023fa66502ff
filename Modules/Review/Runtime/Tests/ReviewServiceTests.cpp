/*
 * Checks which of two fakes a review request reaches, the recording platform service or the
 * counting popup, and how often. The first two tests build the service by hand over the real
 * ReviewAndroidController, and the last one takes it from a container. The platform's answers come
 * when a test gives them, so a test can also make a request before the information has arrived.
 */
#include "Modules/Review/Runtime/Primary/ReviewModuleInstaller.h"
#include "Modules/Review/Runtime/Primary/ReviewService.h"
#include "Modules/Review/Runtime/Secondary/IReviewFallback.h"
#include "Modules/Review/Runtime/Secondary/ReviewAndroidController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Review/RecordingInAppReviewService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Review;
using Platform::Review::RecordingInAppReviewService;
using Platform::Review::ReviewInfo;

// Shown until answered once.
struct CountingFallback : IReviewFallback {
    // Showing the popup does not set the flag; the test does, so the count can go above 1.
    bool ShouldShowReview() const override { return !answered; }
    void RequestReview() override { ++shown; }
    bool answered = false;
    int shown = 0;
};

class ReviewServiceTest : public ::testing::Test {
protected:
    // The service keeps the addresses of both fixture members, so it must not outlive the fixture.
    std::unique_ptr<ReviewService> Service() {
        return std::make_unique<ReviewService>(std::make_unique<ReviewAndroidController>(&platform), &fallback);
    }
    RecordingInAppReviewService platform;
    CountingFallback fallback;
};

TEST_F(ReviewServiceTest, WithoutReviewInformationTheFallbackIsAskedWhileItShouldShow) {
    auto service = Service();
    EXPECT_EQ(platform.infoRequests, 1) << "asked when the service is made";
    // No answer has come yet, so this request already goes to the popup, the first of the two
    // counted below.
    service->RequestReview();
    Platform::Engine::LogCapture log;
    // The error is logged and no information is kept, so the next request shows the popup a second
    // time.
    platform.AnswerInfo("NoReviewInfo", std::nullopt);
    EXPECT_TRUE(log.Contains("#Review# Request review completed: NoReviewInfo"));
    service->RequestReview();
    EXPECT_EQ(fallback.shown, 2);
    fallback.answered = true;
    service->RequestReview();
    EXPECT_EQ(fallback.shown, 2);
    EXPECT_TRUE(platform.launches.empty());
}

TEST_F(ReviewServiceTest, WithReviewInformationTheFlowIsLaunchedEachTimeAndTheFallbackNever) {
    auto service = Service();
    platform.AnswerInfo("NoError", ReviewInfo{"info-1"});
    // A launch does not use up the information, so one answer serves all three requests.
    for (int i = 0; i < 3; ++i) service->RequestReview();
    EXPECT_EQ(platform.launches, (std::vector<std::string>{"info-1", "info-1", "info-1"}));
    EXPECT_EQ(fallback.shown, 0);
    Platform::Engine::LogCapture log;
    // The end of a flow is just logged; whether to fall back was settled at launch.
    platform.EndFlows("NoError");
    EXPECT_TRUE(log.Contains("#Review# OnReviewFlowCompleted: NoError"));

    // A launch that has failed already leaves it to the fallback.
    platform.launchOperation = {true, "PlayStoreNotFound"};
    service->RequestReview();
    EXPECT_EQ(fallback.shown, 1);
}

TEST_F(ReviewServiceTest, TheInstallerBindsTheServiceWithNoPopupUnlessTheGameBoundOne) {
    Platform::DI::DiContainer container;
    // The container hands out the fixture's recorder, so the test can answer the request made by a
    // service it did not build itself.
    container.Bind<Platform::Review::IInAppReviewService>().FromInstance(platform);
    ReviewModuleInstaller().InstallBindings(container);
    container.Build();
    auto& service = container.Resolve<IReviewService>();
    platform.AnswerInfo("NoReviewInfo", std::nullopt);
    service.RequestReview();
    EXPECT_FALSE(container.Resolve<IReviewFallback>().ShouldShowReview());
}

} // namespace
