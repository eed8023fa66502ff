#pragma once

#include "Modules/Review/Runtime/Secondary/IReviewFallback.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Core {
struct GameSettings;
}
namespace Tamsel::Brovan::Game::UI {
class IBinaryChoicePopupController;
}

namespace Tamsel::Brovan::Game::Review {

// The game's review popup: the two-choice popup (sheet "UI": "UI_REVIEW_TITLE", "UI_REVIEW_MESSAGE", reject
// "UI_REVIEW_REJECT", confirm "UI_REVIEW_RATE"), offered until the player has answered it once (the preference
// "HasReviewedTheGame" becomes 1 on either answer, and is never cleared). Confirm first opens the game's store
// page (GameSettings::URL_ANDROID_STORE; nothing is opened while it is empty). A popup waiting for its answer
// is not shown again.
class BrovanReviewFallback : public Brovan::Review::IReviewFallback {
public:
    static constexpr const char* ReviewedKey = "HasReviewedTheGame";

    BrovanReviewFallback(UI::IBinaryChoicePopupController& popup, Platform::Engine::Preferences& preferences,
                         const Core::GameSettings& settings);
    explicit BrovanReviewFallback(Platform::DI::DiContainer& container);

    bool ShouldShowReview() const override;
    void RequestReview() override;

private:
    void Answered();

    UI::IBinaryChoicePopupController* popup;
    Platform::Engine::Preferences* preferences;
    const Core::GameSettings* settings;
    bool asking = false;
};

} // namespace Tamsel::Brovan::Game::Review
