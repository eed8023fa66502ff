#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Core/Game/UI/BaseWidget.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Buttons/BrovanTabButtonsGroup.h"
#include "Game/UI/Widgets/Investigations/InvestigationWidgets.h"
#include "Modules/Investigation/Runtime/Primary/eInvestigationType.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {

// The menu's controller, told of a tap on a square.
class IInvestigationsMenuEventsListener {
public:
    virtual ~IInvestigationsMenuEventsListener() = default;
    virtual void OnInvestigationWidgetClicked(Brovan::Investigation::InvestigationController& investigation) = 0;
};

// The tabs: one button per investigation type in increasing order, so that a tab's index is its type.
class InvestigationsMenuTabsContent : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    static constexpr int POOL_SIZE = 3;
    static constexpr int TYPES = 3;

    Platform::Engine::Ref<BrovanTabButtonsGroup> tabButtonsGroup;
    // The button copied into the group (kept outside it).
    Platform::Engine::Ref<InvestigationTabButton> buttonTemplate;
    std::string tag;
    Platform::UI::UIEvent<Brovan::Investigation::eInvestigationType> onTabSelected;

    static void DescribeFields(Platform::Fields::Fields<InvestigationsMenuTabsContent>& f) {
        f("tabButtonsGroup", &InvestigationsMenuTabsContent::tabButtonsGroup).Required();
        f("buttonTemplate", &InvestigationsMenuTabsContent::buttonTemplate).Required();
        f("tag", &InvestigationsMenuTabsContent::tag);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SelectInstantly(Brovan::Investigation::eInvestigationType type);
    Brovan::Investigation::eInvestigationType SelectedType() const;
    void RefreshAlerts();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    Platform::DI::DiContainer* injector = nullptr;
    const Investigation::UIInvestigationAdapter* adapter = nullptr;
    std::unique_ptr<Frameworks::Pools::InternalPool<InvestigationTabButton>> pool;
    std::vector<Platform::Engine::Ref<InvestigationTabButton>> activeButtons;
    int selectionListener = 0;
};

// One titled group: the squares of one type and subtype, in the investigations system's order.
class InvestigationsGroupWidget
    : public Platform::Engine::ClonableComponent<InvestigationsGroupWidget, Core::UI::BaseWidget>,
      public IInvestigationWidgetEventsListener {
public:
    static constexpr int POOL_SIZE = 10;
    static constexpr const char* NAME_PREFIX = "Group_";
    static constexpr const char* TITLE_PREFIX = "UI_INVESTIGATION_GROUP_";
    static constexpr const char* TITLE_SUFFIX = "_NAME";
    static constexpr const char* SHEET = "UI";

    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    // The squares' parent, and the square copied into it (kept outside it).
    Platform::Engine::Ref<Platform::Engine::SceneObject> widgetsContainer;
    Platform::Engine::Ref<InvestigationSquareWidget> squareTemplate;
    Platform::UI::UIEvent<Brovan::Investigation::InvestigationController&> onWidgetClicked;

    static void DescribeFields(Platform::Fields::Fields<InvestigationsGroupWidget>& f) {
        f("titleLabel", &InvestigationsGroupWidget::titleLabel);
        f("widgetsContainer", &InvestigationsGroupWidget::widgetsContainer).Required();
        f("squareTemplate", &InvestigationsGroupWidget::squareTemplate).Required();
    }

    InvestigationsGroupWidget() = default;
    // A pool's copy: its parts are found again in the copy.
    InvestigationsGroupWidget(const InvestigationsGroupWidget& other);

    // The adapter and the injector its squares' pool injects with; before Initialize.
    void SetServices(const Investigation::UIInvestigationAdapter* facade, Platform::DI::DiContainer* container) {
        adapter = facade;
        injector = container;
    }
    void SetData(Brovan::Investigation::eInvestigationType type, const std::string& subtype);
    void RefreshWidgets();
    void TickWidgets(float deltaTime);
    // The square that shows the investigation, or null.
    InvestigationSquareWidget* FindWidget(const Brovan::Investigation::InvestigationController& investigation) const;
    std::vector<Brovan::Investigation::InvestigationController*> Investigations() const;
    const std::vector<Platform::Engine::Ref<InvestigationSquareWidget>>& Widgets() const { return activeWidgets; }
    static std::string TitleKey(const std::string& subtype);

    void OnInvestigationWidgetClicked(Brovan::Investigation::InvestigationController& investigation) override {
        onWidgetClicked.Invoke(investigation);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    void DespawnWidgets();

    const Investigation::UIInvestigationAdapter* adapter = nullptr;
    Platform::DI::DiContainer* injector = nullptr;
    std::unique_ptr<Frameworks::Pools::InternalPool<InvestigationSquareWidget>> pool;
    std::vector<Platform::Engine::Ref<InvestigationSquareWidget>> activeWidgets;
    Platform::Engine::CopiedRef<Platform::UI::Text> titleLabelInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> containerInCopy;
    Platform::Engine::CopiedRef<InvestigationSquareWidget> templateInCopy;
};

// The groups of the shown type: one per distinct non-empty subtype, in the order of each subtype's first
// investigation. A tab change fades the groups out, rebuilds them and fades them back in; the next change cancels
// a fade still running.
class InvestigationsMenuWidgetsContent : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    static constexpr int POOL_SIZE = 10;
    static constexpr float FADE_DURATION = 0.2f;

    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRect;
    // The groups' parent, and the group copied into it (kept outside it).
    Platform::Engine::Ref<Platform::Engine::SceneObject> widgetsContainer;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> containerCanvasGroup;
    Platform::Engine::Ref<InvestigationsGroupWidget> groupTemplate;
    Platform::UI::UIEvent<Brovan::Investigation::InvestigationController&> onWidgetClicked;

    static void DescribeFields(Platform::Fields::Fields<InvestigationsMenuWidgetsContent>& f) {
        f("scrollRect", &InvestigationsMenuWidgetsContent::scrollRect);
        f("widgetsContainer", &InvestigationsMenuWidgetsContent::widgetsContainer).Required();
        f("containerCanvasGroup", &InvestigationsMenuWidgetsContent::containerCanvasGroup);
        f("groupTemplate", &InvestigationsMenuWidgetsContent::groupTemplate).Required();
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void ShowInvestigationsOfType(Brovan::Investigation::eInvestigationType type, bool showInstantly);
    void RefreshWidgets();
    void PlayUnlockEffect(const Brovan::Investigation::InvestigationController& investigation);
    const std::vector<Platform::Engine::Ref<InvestigationsGroupWidget>>& Groups() const { return activeWidgets; }
    // The distinct non-empty subtypes, in the order of their first investigation.
    static std::vector<std::string> Subtypes(
        const std::vector<Brovan::Investigation::InvestigationController*>& investigations);

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

private:
    void SetInvestigationWidgets(Brovan::Investigation::eInvestigationType type);
    void DespawnGroups();
    void StopFade();

    Platform::DI::DiContainer* injector = nullptr;
    const Investigation::UIInvestigationAdapter* adapter = nullptr;
    std::unique_ptr<Frameworks::Pools::InternalPool<InvestigationsGroupWidget>> pool;
    std::vector<Platform::Engine::Ref<InvestigationsGroupWidget>> activeWidgets;
    std::vector<int> clickListeners;
    Platform::Tween::Sequence showSequence;
};

// The research tree: the tabs above, the selected type's groups below.
class InvestigationsMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<InvestigationsMenuTabsContent> tabsContent;
    Platform::Engine::Ref<InvestigationsMenuWidgetsContent> widgetsContent;

    static void DescribeFields(Platform::Fields::Fields<InvestigationsMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("tabsContent", &InvestigationsMenu::tabsContent).Required();
        f("widgetsContent", &InvestigationsMenu::widgetsContent).Required();
    }

    // Its controller, which outlives it.
    void SetListener(IInvestigationsMenuEventsListener* controller) { listener = controller; }
    void SelectInstantly(Brovan::Investigation::eInvestigationType type);
    void Refresh();
    void PlayUnlockEffect(const Brovan::Investigation::InvestigationController& investigation);
    void OnCurrencyRefresh() override { Refresh(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void PreShow() override;

private:
    IInvestigationsMenuEventsListener* listener = nullptr;
    int tabListener = 0;
    int clickListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
