#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/Model/Records/BrovanSaleDynamicModel.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tamsel::Brovan::Skills {
class SkillController;
}
namespace Tamsel::Brovan::Game::Marketing {
class UIMarketingAdapter;
}
namespace Tamsel::Brovan::Game::Sales {
class IUISalesAdapter;
}
namespace Tamsel::Brovan::Game::Season {
class ISeasonUIAdapter;
}
namespace Tamsel::Brovan::Game::Skills {
class UISkillAdapter;
}

namespace Tamsel::Brovan::Game::UI {

class IBrovanUISystem;

// A tab at the side of the HUD that slides in from the left while what it tells of runs, and out again once it
// has ended, showing the time left each frame.
class ActiveTabWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    static constexpr float SLIDE_DURATION = 0.4f;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> canvasGroup;
    Platform::Engine::Ref<Platform::UI::Text> timeLabel;

    template <class W>
    static void DescribeTab(Platform::Fields::Fields<W>& f) {
        f("canvasGroup", &ActiveTabWidget::canvasGroup).Required();
        f("timeLabel", &ActiveTabWidget::timeLabel);
    }

    // Whether it shows (or slides in).
    bool IsShown() const { return shown; }

protected:
    virtual bool IsRunning() const = 0;
    virtual float SecondsLeft() const = 0;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

private:
    void Slide(bool in);

    bool shown = false;
    Platform::Tween::Sequence sequence;
};

// The running marketing campaign's tab.
class ActiveMarketingCampaignWidget : public ActiveTabWidget {
public:
    static void DescribeFields(Platform::Fields::Fields<ActiveMarketingCampaignWidget>& f) { DescribeTab(f); }
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(const Marketing::UIMarketingAdapter* marketing) { this->marketing = marketing; }

protected:
    bool IsRunning() const override;
    float SecondsLeft() const override;

private:
    const Marketing::UIMarketingAdapter* marketing = nullptr;
};

// The season's tab, till its post-season starts.
class ActiveSeasonWidget : public ActiveTabWidget {
public:
    static void DescribeFields(Platform::Fields::Fields<ActiveSeasonWidget>& f) { DescribeTab(f); }
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(const Season::ISeasonUIAdapter* season) { this->season = season; }
    // Follows the season at once, as a tick would.
    void Refresh() { Tick(0.0f); }

protected:
    bool IsRunning() const override;
    float SecondsLeft() const override;

private:
    const Season::ISeasonUIAdapter* season = nullptr;
};

// Rows copied from an inactive template below a parent, reused: Resize shows the first `count` and hides the
// others, so there are never more than the most ever shown at once. A new row is injected from the container
// given, as the scene's objects are.
class WidgetRows {
public:
    void SetContainer(Platform::DI::DiContainer* injector) { container = injector; }
    // Each new row is handed over once, as it is made.
    void Resize(Platform::Engine::SceneObject& rowTemplate, std::size_t count,
                const std::function<void(Platform::Engine::SceneObject&, std::size_t)>& made = nullptr);
    // The rows shown, in order, while they live.
    std::vector<Platform::Engine::SceneObject*> Shown() const;
    void Clear();

private:
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> rows;
    std::size_t shown = 0;
    Platform::DI::DiContainer* container = nullptr;
};

// One row per active skill, each with the skill's icon and what it does while active; a row whose skill has
// ended hides on the next tick, and a skill activated since gets its row at the next refresh.
class ActiveSkillsParentWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    // A row: an image named "icon" and a text named "label" below it.
    Platform::Engine::Ref<Platform::Engine::SceneObject> rowTemplate;

    static void DescribeFields(Platform::Fields::Fields<ActiveSkillsParentWidget>& f) {
        f("rowTemplate", &ActiveSkillsParentWidget::rowTemplate).Required();
    }
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(const Skills::UISkillAdapter* skills) { this->skills = skills; }
    void Refresh();
    std::vector<Platform::Engine::SceneObject*> Rows() const { return rows.Shown(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override { rows.Clear(); }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

private:
    const Skills::UISkillAdapter* skills = nullptr;
    std::vector<const Brovan::Skills::SkillController*> shown;
    WidgetRows rows;
};

// One button per active sale that can still be bought, while sales are to be shown: the sale's button sprite,
// label and time left; a tap opens the sale's menu.
class MainMenuSalesWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    // A row: a button, with texts named "label" and "timeLabel" below it.
    Platform::Engine::Ref<Platform::Engine::SceneObject> rowTemplate;

    static void DescribeFields(Platform::Fields::Fields<MainMenuSalesWidget>& f) {
        f("rowTemplate", &MainMenuSalesWidget::rowTemplate).Required();
    }
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(const Sales::IUISalesAdapter* sales, IBrovanUISystem* ui) {
        this->sales = sales;
        this->ui = ui;
    }
    void Refresh();
    std::vector<Platform::Engine::SceneObject*> Rows() const { return rows.Shown(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

private:
    void OnRowTapped(std::size_t index);

    const Sales::IUISalesAdapter* sales = nullptr;
    IBrovanUISystem* ui = nullptr;
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>> shown;
    std::vector<std::pair<Platform::Engine::Ref<Core::UI::ButtonBase>, int>> listeners;
    WidgetRows rows;
};

// A season offer button of the HUD: shown by its season rule, with the time left; a tap opens its menu through
// the season's facade.
class SeasonOfferButtonBase : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Core::UI::ButtonBase> button;
    Platform::Engine::Ref<Platform::UI::Text> timeLabel;

    template <class W>
    static void DescribeButton(Platform::Fields::Fields<W>& f) {
        f("button", &SeasonOfferButtonBase::button).Required();
        f("timeLabel", &SeasonOfferButtonBase::timeLabel);
    }
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(Season::ISeasonUIAdapter* season) { this->season = season; }
    void Refresh();

protected:
    virtual bool ShouldBeVisible() const = 0;
    virtual float SecondsLeft() const = 0;
    virtual void Open() = 0;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

    Season::ISeasonUIAdapter* season = nullptr;

private:
    int listener = -1;
};

// The season's offers of its pass, its manager and its pack, shown while all three are on sale.
class SeasonPassOfferButtonWidget : public SeasonOfferButtonBase {
public:
    static void DescribeFields(Platform::Fields::Fields<SeasonPassOfferButtonWidget>& f) { DescribeButton(f); }

protected:
    bool ShouldBeVisible() const override;
    float SecondsLeft() const override;
    // The season offer menu, with no close callback.
    void Open() override;
};

// The post-season's offer.
class PostSeasonOfferButtonWidget : public SeasonOfferButtonBase {
public:
    static void DescribeFields(Platform::Fields::Fields<PostSeasonOfferButtonWidget>& f) { DescribeButton(f); }

protected:
    bool ShouldBeVisible() const override;
    float SecondsLeft() const override;
    void Open() override;
};

} // namespace Tamsel::Brovan::Game::UI
