/*
 * Drives the review popup through the real review service, with a recording popup and preferences
 * kept in a temporary folder. Each test requests a review, answers the popup by hand, and then
 * checks the stored mark, the opened addresses and whether a further request shows anything.
 * Together they cover both answers, a repeated request while the popup waits, and a game with no
 * store page.
 */
#include "Core/Game/Base/Settings/GameSettings.h"
#include "Game/Review/BrovanReviewFallback.h"
#include "Game/Review/ReviewGameInstaller.h"
#include "Game/UI/DefaultBinaryChoicePopupController.h"
#include "Modules/Review/Runtime/Primary/IReviewService.h"
#include "Modules/Review/Runtime/Primary/ReviewModuleInstaller.h"
#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Review/LocalInAppReviewService.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Review::BrovanReviewFallback;
using Tamsel::Brovan::Game::UI::DefaultBinaryChoicePopupController;

// The game's bindings over this desktop's review service, which has no store: every request goes to the popup.
class ReviewFallbackTest : public ::testing::Test {
protected:
    // Both installers add their bindings before Build, and the instances they depend on are bound
    // ahead of them.
    ReviewFallbackTest() {
        settings.URL_ANDROID_STORE = "https://store.example/brovan";
        container.Bind<Tamsel::Brovan::Game::UI::IBinaryChoicePopupController>().FromInstance(popup);
        container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        container.Bind<Tamsel::Core::GameSettings>().FromInstance(settings);
        container.Bind<Platform::Review::IInAppReviewService>()
            .To<Platform::Review::LocalInAppReviewService>()
            .AsSingle();
        Tamsel::Brovan::Game::Review::ReviewGameInstaller().InstallBindings(container);
        Tamsel::Brovan::Review::ReviewModuleInstaller().InstallBindings(container);
        container.Build();
        // The list of opened addresses is static and outlives a test, so it is emptied here and
        // again in the destructor.
        Platform::Engine::Application::ClearOpenedURLs();
    }
    ~ReviewFallbackTest() override {
        Platform::Engine::Application::ClearOpenedURLs();
        // Work still queued on the shared dispatcher would otherwise run during a later test.
        Platform::Async::MainThreadDispatcher::DiscardPending();
    }

    // Runs whatever is queued for the main thread once the service is resolved, so tests start
    // with no work left over from its setup.
    Tamsel::Brovan::Review::IReviewService& Service() {
        auto& service = container.Resolve<Tamsel::Brovan::Review::IReviewService>();
        Platform::Async::MainThreadDispatcher::RunPending();
        return service;
    }

    // Member order matters: the preferences file lies inside the folder, and the container is
    // declared last so that it is destroyed before the instances bound into it.
    Platform::Testing::TemporaryFolder folder{"review"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Tamsel::Core::GameSettings settings;
    DefaultBinaryChoicePopupController popup;
    Platform::DI::DiContainer container;
};

TEST_F(ReviewFallbackTest, ThePopupIsOfferedOnceAndNeverAgainAfterARefusal) {
    auto& service = Service();
    service.RequestReview();
    service.RequestReview();
    ASSERT_EQ(popup.shown.size(), 1u) << "not twice while it waits for its answer";
    using Platform::Localization::Localization;
    const auto& shown = popup.shown[0];
    EXPECT_EQ((std::vector<std::string>{shown.title, shown.message, shown.reject, shown.confirm}),
              (std::vector<std::string>{
                  Localization::GetText("UI_REVIEW_TITLE", "UI"), Localization::GetText("UI_REVIEW_MESSAGE", "UI"),
                  Localization::GetText("UI_REVIEW_REJECT", "UI"), Localization::GetText("UI_REVIEW_RATE", "UI")}));
    EXPECT_NE(shown.title, "UI_REVIEW_TITLE") << "the shipped tables have it";
    EXPECT_TRUE(shown.showIcon);
    EXPECT_EQ(shown.iconSprite, "");

    popup.Reject();
    EXPECT_EQ(preferences.GetInt(BrovanReviewFallback::ReviewedKey), 1);
    EXPECT_TRUE(Platform::Engine::Application::openedURLs().empty());
    // The popup has been answered and is no longer waiting, so it is the stored mark that stops
    // this request.
    service.RequestReview();
    EXPECT_EQ(popup.shown.size(), 1u);
}

TEST_F(ReviewFallbackTest, ConfirmingOpensTheStorePageThenIsNeverOfferedAgain) {
    auto& service = Service();
    service.RequestReview();
    popup.Confirm();
    EXPECT_EQ(Platform::Engine::Application::openedURLs(), std::vector<std::string>{"https://store.example/brovan"});
    EXPECT_EQ(preferences.GetInt(BrovanReviewFallback::ReviewedKey), 1);
    service.RequestReview();
    // Asking for the fallback directly respects the stored answer as well, so the count stays at
    // one.
    service.RequestFallbackReview();
    EXPECT_EQ(popup.shown.size(), 1u);

    // A game without a store page opens nothing and still counts the answer.
    preferences.DeleteKey(BrovanReviewFallback::ReviewedKey);
    // With the mark deleted the popup can be offered again. The fallback holds a pointer to these
    // settings, so the cleared address is seen without building a new container.
    settings.URL_ANDROID_STORE.clear();
    Platform::Engine::Application::ClearOpenedURLs();
    service.RequestReview();
    popup.Confirm();
    EXPECT_TRUE(Platform::Engine::Application::openedURLs().empty());
    EXPECT_EQ(preferences.GetInt(BrovanReviewFallback::ReviewedKey), 1);
}

} // namespace
