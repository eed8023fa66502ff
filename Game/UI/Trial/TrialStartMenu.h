#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <glm/vec3.hpp>

namespace Platform::Engine {
class DeviceClock;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Brovan::Trial {
class ITrialCreationData;
}

namespace Tamsel::Brovan::Game::UI {

// The card that announces the hearing: the court, today's date, the case's name, and a stamp. Its labels type
// themselves out as it shows; its close and back buttons do nothing (it hides by itself).
class TrialStartMenu : public BrovanMenu {
public:
    static constexpr float TYPEWRITER_DURATION = 0.5f;
    static constexpr float ICON_FADE_DURATION = 0.5f;
    static constexpr float STAMP_PAUSE = 0.5f;
    static constexpr float STAMP_DURATION = 0.5f;
    static constexpr float STAMP_START_SCALE = 1.3f;
    static constexpr const char* SHEET = "UI";
    static constexpr const char* HIGH_COURT_KEY = "UI_HIGH_COURT";
    static constexpr const char* DATE_FORMAT_KEY = "UI_DATE_FORMAT";

    Platform::Engine::Ref<Platform::UI::Image> stampIcon;
    Platform::Engine::Ref<Platform::UI::Text> dateLabel;
    Platform::Engine::Ref<Platform::UI::Text> roomLabel;
    Platform::Engine::Ref<Platform::UI::Text> caseTypeLabel;
    Platform::Engine::Ref<Platform::UI::Text> tribunalLabel;
    Platform::Engine::Ref<Platform::UI::Image> caseTypeIcon;

    static void DescribeFields(Platform::Fields::Fields<TrialStartMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("stampIcon", &TrialStartMenu::stampIcon);
        f("dateLabel", &TrialStartMenu::dateLabel);
        f("roomLabel", &TrialStartMenu::roomLabel);
        f("caseTypeLabel", &TrialStartMenu::caseTypeLabel);
        f("tribunalLabel", &TrialStartMenu::tribunalLabel);
        f("caseTypeIcon", &TrialStartMenu::caseTypeIcon);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    // The texts of the trial about to start, and the court's characters set up through the trial data.
    void SetData(Brovan::Trial::ITrialCreationData& trialCreationData);
    bool ShouldShowMainMenuOnHide() const override { return false; }
    void OnCloseButtonClicked() override {}

protected:
    void InitializeInternal() override;
    Platform::Tween::Sequence ShowInternal() override;

private:
    Platform::Tween::Sequence Typewriter(Platform::UI::Text* label) const;
    std::string DateText() const;

    Platform::Engine::DeviceClock* deviceClock = nullptr;
    Brovan::Trial::ITrialCreationData* trialCreationData = nullptr;
    glm::vec3 stampScale{1.0f};
    Platform::Engine::Color32 stampColor{255, 255, 255, 255};
    Platform::Engine::Color32 iconColor{255, 255, 255, 255};
};

} // namespace Tamsel::Brovan::Game::UI
