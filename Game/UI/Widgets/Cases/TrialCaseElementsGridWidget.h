#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Cases {
class CaseElementModel;
}
namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}

namespace Tamsel::Brovan::Game::UI {

// A clue's button in the trial's grid, named "ClueButton_" + the clue's id (tutorials and dialog scripts find
// it by that name): its icon, the evidence it is tied to once that is investigated, and, once the lawyer has
// used it, half transparent and not to be tapped.
class TrialCaseElementWidget
    : public Platform::Engine::ClonableComponent<TrialCaseElementWidget, Core::UI::ButtonBase> {
public:
    static constexpr const char* NAME_PREFIX = "ClueButton_";
    static constexpr float USED_ALPHA = 0.5f;

    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<Platform::UI::Image> associatedEvidence;
    Platform::Engine::Ref<Platform::UI::Image> evidenceIcon;

    static void DescribeFields(Platform::Fields::Fields<TrialCaseElementWidget>& f) {
        ButtonBase::DescribeFields(f);
        f("icon", &TrialCaseElementWidget::icon);
        f("associatedEvidence", &TrialCaseElementWidget::associatedEvidence);
        f("evidenceIcon", &TrialCaseElementWidget::evidenceIcon);
    }

    TrialCaseElementWidget() = default;
    // A pool's copy: its images are found again in the copy.
    TrialCaseElementWidget(const TrialCaseElementWidget& other);

    void SetData(std::shared_ptr<Brovan::Cases::CaseElementModel> clue,
                 Core::Game::AssetsProviders::IAssetProvider* assets);
    // A selected clue cannot be tapped again until another one is.
    void Select();
    void Deselect();
    bool Selected() const { return selected; }
    const std::shared_ptr<Brovan::Cases::CaseElementModel>& Clue() const { return clue; }

    // The clue's evidence when it exists and is investigated, else null.
    static std::shared_ptr<Brovan::Cases::CaseElementModel> InvestigatedEvidence(
        const Brovan::Cases::CaseElementModel& clue);

protected:
    void DisposeInternal() override;

private:
    bool Usable() const;
    void FindCopiedImages();

    std::shared_ptr<Brovan::Cases::CaseElementModel> clue;
    bool selected = false;
    Platform::Engine::CopiedRef<Platform::UI::Image> iconInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Image> associatedEvidenceInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Image> evidenceIconInCopy;
};

// The clues the player may answer with in a trial turn: one button per clue (pooled), the selection, the
// selected clue's description (or the invitation to select one) and the evidence it is tied to.
class TrialCaseElementsGridWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    static constexpr int POOL_SIZE = 8;
    static constexpr const char* SELECT_ELEMENT_KEY = "UI_SELECT_ELEMENT_DESC";
    static constexpr const char* SHEET = "UI";

    // The buttons' parent, and the button copied into it (kept outside it).
    Platform::Engine::Ref<Platform::Engine::SceneObject> container;
    Platform::Engine::Ref<TrialCaseElementWidget> widgetTemplate;
    Platform::Engine::Ref<Platform::UI::Text> caseElementDescription;
    Platform::Engine::Ref<Platform::Engine::SceneObject> evidenceTab;
    Platform::Engine::Ref<Platform::UI::Image> evidenceIcon;

    static void DescribeFields(Platform::Fields::Fields<TrialCaseElementsGridWidget>& f) {
        f("container", &TrialCaseElementsGridWidget::container).Required();
        f("widgetTemplate", &TrialCaseElementsGridWidget::widgetTemplate).Required();
        f("caseElementDescription", &TrialCaseElementsGridWidget::caseElementDescription);
        f("evidenceTab", &TrialCaseElementsGridWidget::evidenceTab);
        f("evidenceIcon", &TrialCaseElementsGridWidget::evidenceIcon);
    }

    void Inject(Platform::DI::DiContainer& injector) override;
    void InjectServices(Events::IGameplayEventsListener* events, Core::Game::AssetsProviders::IAssetProvider* assets) {
        gameplayEvents = events;
        this->assets = assets;
    }

    // The tween id of the owner's animations.
    void SetAnimationsId(const std::string& id) { animationsId = id; }
    // One button per clue in order, nothing selected, the evidence tab hidden and the invitation shown. The
    // owner despawns the buttons when it hides.
    void SetData(const std::vector<std::shared_ptr<Brovan::Cases::CaseElementModel>>& clues,
                 const std::string& context);
    void DespawnWidgets();
    // The selected clue, or null.
    std::shared_ptr<Brovan::Cases::CaseElementModel> SelectedCaseElement() const;
    const std::vector<Platform::Engine::Ref<TrialCaseElementWidget>>& Widgets() const { return widgets; }
    const std::string& Context() const { return context; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    void OnCaseElementClick(TrialCaseElementWidget& widget);
    void OnCaseElementSelected(const TrialCaseElementWidget& widget);
    void DeselectCurrentWidget();

    Events::IGameplayEventsListener* gameplayEvents = nullptr;
    Core::Game::AssetsProviders::IAssetProvider* assets = nullptr;
    Platform::DI::DiContainer* injector = nullptr;
    std::unique_ptr<Frameworks::Pools::InternalPool<TrialCaseElementWidget>> pool;
    std::vector<Platform::Engine::Ref<TrialCaseElementWidget>> widgets;
    std::vector<int> clickListeners;
    Platform::Engine::Ref<TrialCaseElementWidget> selectedWidget;
    std::string animationsId;
    std::string context;
};

} // namespace Tamsel::Brovan::Game::UI
