/*
 * Checks that the desktop review service answers an information request with its error from the
 * dispatcher's queue, not within the call, and that a launched flow has ended on return.
 */
#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/Review/LocalInAppReviewService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using namespace Platform::Review;

TEST(LocalInAppReviewService, HasNoStoreSoEveryRequestFailsOnTheMainThreadsQueue) {
    std::optional<std::string> error;
    bool withInfo = true;
    {
        auto service = std::make_unique<LocalInAppReviewService>();
        service->RequestReviewInfo([&](const std::string& e, std::optional<ReviewInfo> info) {
            error = e;
            withInfo = info.has_value();
        });
        EXPECT_FALSE(error) << "not within the call";
        Platform::Async::MainThreadDispatcher::RunPending();
        EXPECT_EQ(error, "NoStoreOnThisDevice");
        EXPECT_FALSE(withInfo);
        // A null callback is allowed here; the returned operation alone tells the outcome.
        const auto launch = service->LaunchReviewFlow(ReviewInfo{"x"}, nullptr);
        EXPECT_TRUE(launch->isDone);
        EXPECT_EQ(launch->error, "NoStoreOnThisDevice");

        error.reset();
        // Left pending on purpose: the service is destroyed at the end of this block, before the
        // queue runs.
        service->RequestReviewInfo([&](const std::string& e, std::optional<ReviewInfo>) { error = e; });
    }
    Platform::Async::MainThreadDispatcher::RunPending();
    EXPECT_FALSE(error) << "a service that has gone answers nothing";
}

} // namespace
