#pragma once

#include "Game/UI/Buttons/BrovanTabButtonsGroup.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Marketing {
class UIMarketingAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// What the marketing menu's selectors report.
class IMarketingSelectorsListener {
public:
    virtual ~IMarketingSelectorsListener() = default;
    virtual void OnProcedureTypeSelected(const std::string& procedureType) = 0;
    virtual void OnCampaignAggressivenessSelected(std::int32_t aggressiveness) = 0;
};

// One tab per procedure type in play, in the adapter's order: its name and icon; a type whose campaign is not
// unlocked shows its lock and cannot be chosen. Tabs past the types in play are hidden.
class ProcedureTypeSelectorWidget : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<BrovanTabButtonsGroup> tabs;

    static void DescribeFields(Platform::Fields::Fields<ProcedureTypeSelectorWidget>& f) {
        f("tabs", &ProcedureTypeSelectorWidget::tabs).Required();
    }

    void Initialize(const Marketing::UIMarketingAdapter* adapter, IMarketingSelectorsListener* listener);
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Refresh();
    // Back to the first tab.
    void ResetSelectedTabButtonIndex();
    void Dispose();

private:
    const Marketing::UIMarketingAdapter* adapter = nullptr;
    IMarketingSelectorsListener* listener = nullptr;
    std::vector<std::string> shownTypes;
    int tabListener = -1;
};

// LOW, MEDIUM and HIGH, one tab each in that order.
class CampaignAggressivenessSelectorWidget : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<BrovanTabButtonsGroup> tabs;

    static void DescribeFields(Platform::Fields::Fields<CampaignAggressivenessSelectorWidget>& f) {
        f("tabs", &CampaignAggressivenessSelectorWidget::tabs).Required();
    }

    void Initialize(IMarketingSelectorsListener* listener);
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Refresh() {}
    void ResetSelectedTabButtonIndex();
    void Dispose();

private:
    IMarketingSelectorsListener* listener = nullptr;
    int tabListener = -1;
};

// The campaign chosen, or the one running: its type's name, how much more often its clients come and for how
// long (the time left while one runs, counted down each frame).
class CampaignInfoWidget : public Platform::Engine::Component {
public:
    static constexpr const char* IMPROVEMENT_KEY = "UI_MARKETING_IMPROVEMENT";

    Platform::Engine::Ref<Platform::UI::Text> procedureNameLabel;
    Platform::Engine::Ref<Platform::UI::Image> procedureIcon;
    Platform::Engine::Ref<Platform::UI::Text> improvementLabel;
    Platform::Engine::Ref<Platform::UI::Text> durationLabel;

    static void DescribeFields(Platform::Fields::Fields<CampaignInfoWidget>& f) {
        f("procedureNameLabel", &CampaignInfoWidget::procedureNameLabel);
        f("procedureIcon", &CampaignInfoWidget::procedureIcon);
        f("improvementLabel", &CampaignInfoWidget::improvementLabel);
        f("durationLabel", &CampaignInfoWidget::durationLabel);
    }

    void Initialize(const Marketing::UIMarketingAdapter* adapter) { this->adapter = adapter; }
    void Refresh(const std::string& procedureType, std::int32_t aggressiveness);
    void Tick(float deltaTime);
    void Dispose() { adapter = nullptr; }

private:
    void ShowDuration(float seconds);

    const Marketing::UIMarketingAdapter* adapter = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
