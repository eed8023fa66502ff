/*
 * Asks for a rating through the two-choice popup and remembers that an answer was given.
 * ShouldShowReview reads the stored mark and Answered writes it, while RequestReview checks only
 * for a popup still waiting, so callers must consult ShouldShowReview first.
 */
#include "Game/Review/BrovanReviewFallback.h"

#include "Core/Game/Base/Settings/GameSettings.h"
#include "Game/UI/IBinaryChoicePopupController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Review {

using Platform::Localization::Localization;

BrovanReviewFallback::BrovanReviewFallback(UI::IBinaryChoicePopupController& popup,
                                           Platform::Engine::Preferences& preferences,
                                           const Core::GameSettings& settings)
    : popup(&popup), preferences(&preferences), settings(&settings) {}

BrovanReviewFallback::BrovanReviewFallback(Platform::DI::DiContainer& container)
    : BrovanReviewFallback(container.Resolve<UI::IBinaryChoicePopupController>(),
                           container.Resolve<Platform::Engine::Preferences>(),
                           container.Resolve<Core::GameSettings>()) {}

// A key that was never written reads as 0, so a new player is offered the review.
bool BrovanReviewFallback::ShouldShowReview() const { return preferences->GetInt(ReviewedKey, 0) == 0; }

void BrovanReviewFallback::RequestReview() {
    if (asking) return;
    // Set before the popup is shown, so that an answer given during ShowMenu itself still ends
    // with the flag cleared.
    asking = true;
    // Both callbacks capture this, so the object must outlive a popup that is waiting for its
    // answer.
    popup->ShowMenu(
        Localization::GetText("UI_REVIEW_TITLE", "UI"), Localization::GetText("UI_REVIEW_MESSAGE", "UI"),
        Localization::GetText("UI_REVIEW_REJECT", "UI"), Localization::GetText("UI_REVIEW_RATE", "UI"),
        [this] { Answered(); },
        [this] {
            if (settings->URL_ANDROID_STORE.empty())
                Platform::Engine::Log::Warning("#Review# The game's store page is not set: nothing to open");
            else
                Platform::Engine::Application::OpenURL(settings->URL_ANDROID_STORE);
            Answered();
        },
        true, "");
}

void BrovanReviewFallback::Answered() {
    asking = false;
    preferences->SetInt(ReviewedKey, 1);
}

} // namespace Tamsel::Brovan::Game::Review
