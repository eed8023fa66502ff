/*
 * Declares the widgets of the season track: a prize step with its claim animation, the points
 * display, the case summary and the clue note. Each gets its services through Inject and is then
 * filled by SetData or Refresh. The views are references set through DescribeFields, and the
 * services are raw pointers that the widgets do not own. The step and the note can be cloned, so
 * they also carry CopiedRef members that lead a copy from its source's views to its own.
 */
#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Core/Game/UI/BaseWidget.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeModel.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::Audio {
// Forward declarations are enough for the services and the clue model, as this header uses them
// only by pointer or reference. SeasonPrizeModel is held by value and needs its full include.
class ISoundService;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Core::Game::Utils {
class IColorLibrary;
}
namespace Tamsel::Brovan::Cases {
class CaseElementModel;
}
namespace Tamsel::Brovan::Game::Season {
class ISeasonUIAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// One step of the season track: how far the points are on the way to it, its prize's title, description and
// icon, the goal, and for a premium step the lock while the pass is not bought; a claimed step shows its tick.
class SeasonPassStepWidget : public Platform::Engine::ClonableComponent<SeasonPassStepWidget, Core::UI::BaseWidget>,
                             public Platform::DI::IInjectable {
public:
    static constexpr const char* UNLOCK_SOUND = "season_step_unlock";
    // In seconds; ClaimSequence gives one half to the fill and the other to the tick.
    static constexpr float CLAIM_DURATION = 0.9f;

    Platform::Engine::Ref<Platform::UI::Image> _progressFill;
    Platform::Engine::Ref<Platform::UI::Text> _titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> _descriptionLabel;
    Platform::Engine::Ref<Platform::UI::Text> _goalLabel;
    Platform::Engine::Ref<Platform::UI::Image> _prizeIcon;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _premiumTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _lockedTab;
    // A CanvasGroup rather than a plain object like the other tabs, because the claim fades it
    // through its alpha.
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _claimedTab;

    static void DescribeFields(Platform::Fields::Fields<SeasonPassStepWidget>& f) {
        // None of these is marked Required, so each one is checked for null before it is used.
        f("_progressFill", &SeasonPassStepWidget::_progressFill);
        f("_titleLabel", &SeasonPassStepWidget::_titleLabel);
        f("_descriptionLabel", &SeasonPassStepWidget::_descriptionLabel);
        f("_goalLabel", &SeasonPassStepWidget::_goalLabel);
        f("_prizeIcon", &SeasonPassStepWidget::_prizeIcon);
        f("_premiumTab", &SeasonPassStepWidget::_premiumTab);
        f("_lockedTab", &SeasonPassStepWidget::_lockedTab);
        f("_claimedTab", &SeasonPassStepWidget::_claimedTab);
    }

    // Has to be spelled out, since declaring the copy constructor removes the implicit default
    // one.
    SeasonPassStepWidget() = default;
    // A pool's copy finds its own children again.
    SeasonPassStepWidget(const SeasonPassStepWidget& other);

    void Inject(Platform::DI::DiContainer& container) override;
    // Sets the services directly, without a container; Inject ends here too. Either may be null:
    // without the adapter Refresh draws nothing, and without the sound service the claim is
    // silent.
    void InjectDependencies(const Season::ISeasonUIAdapter* adapter, Core::Audio::ISoundService* sounds) {
        _seasonUIAdapter = adapter;
        _soundService = sounds;
    }

    // Keeps a copy of the prize, so the caller's model need not outlive the call. During a claim
    // the prize is stored but not drawn until a Refresh after the claim has ended.
    void SetData(const Brovan::Season::SeasonPrizeModel& prize);
    // Draws the stored prize again from the adapter's current state, for example after points were
    // earned or the pass was bought. Does nothing while a claim is active.
    void Refresh();
    // The unlock sound, then the fill running up to the step and its tick appearing, 0.9 s in all.
    Platform::Tween::Sequence ClaimSequence();
    const Brovan::Season::SeasonPrizeModel& Prize() const { return _prize; }

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    // Points the view references at this object's own children. Runs at the start of SetData and
    // ClaimSequence, the calls that may come first on a fresh copy.
    void Relink();

    const Season::ISeasonUIAdapter* _seasonUIAdapter = nullptr;
    Core::Audio::ISoundService* _soundService = nullptr;
    Brovan::Season::SeasonPrizeModel _prize;
    // The claim last started; while it is active, Refresh leaves the views to it.
    Platform::Tween::Sequence _claim;
    // One for each view reference above, filled by the copy constructor and applied by Relink.
    Platform::Engine::CopiedRef<Platform::UI::Image> fillInCopy, iconInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> titleInCopy, descriptionInCopy, goalInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> premiumInCopy, lockedInCopy;
    Platform::Engine::CopiedRef<Platform::UI::CanvasGroup> claimedInCopy;
};

// The season's points on the track's head: the background in the manager's colour while the season's manager
// is had, the season's procedure icon, and the points with group separators.
class SeasonPointsWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    // Keys looked up in the colour library, not colour values.
    static constexpr const char* MANAGER_COLOR = "season_progress_manager_active";
    static constexpr const char* DEFAULT_COLOR = "season_progress_default";

    Platform::Engine::Ref<Platform::UI::Image> _background;
    Platform::Engine::Ref<Platform::UI::Image> _icon;
    Platform::Engine::Ref<Platform::UI::Text> _pointsLabel;

    static void DescribeFields(Platform::Fields::Fields<SeasonPointsWidget>& f) {
        f("_background", &SeasonPointsWidget::_background);
        f("_icon", &SeasonPointsWidget::_icon);
        f("_pointsLabel", &SeasonPointsWidget::_pointsLabel);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    // Has to be called when the points or the manager change, since the widget subscribes to no
    // events itself.
    void Refresh();

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    const Season::ISeasonUIAdapter* _seasonUIAdapter = nullptr;
    const Core::Game::Utils::IColorLibrary* _colors = nullptr;
    Core::Game::AssetsProviders::IAssetProvider* _assets = nullptr;
};

// The case's summary, one text line per string, from a pool of lines made from the line template.
class SpecialCaseSummaryWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    // The size handed to the pool when it is made.
    static constexpr int POOL_SIZE = 4;

    Platform::Engine::Ref<Platform::UI::Text> _lineTemplate;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _container;

    static void DescribeFields(Platform::Fields::Fields<SpecialCaseSummaryWidget>& f) {
        f("_lineTemplate", &SpecialCaseSummaryWidget::_lineTemplate).Required();
        f("_container", &SpecialCaseSummaryWidget::_container).Required();
    }

    // Only keeps the container, which InitializeInternal passes to the pool, so Inject has to come
    // before it.
    void Inject(Platform::DI::DiContainer& container) override { _injector = &container; }
    // Replaces the lines shown so far; an empty vector leaves the summary empty.
    void SetData(const std::vector<std::string>& lines);
    // The pointers belong to the pool and are good only until the next SetData or the disposal,
    // which hand the lines back.
    const std::vector<Platform::UI::Text*>& Lines() const { return _lines; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    // Returns the shown lines to the pool and forgets them, so that none is despawned twice.
    void Clear();

    Platform::DI::DiContainer* _injector = nullptr;
    // Null until InitializeInternal finds both the template and the container, and again after
    // DisposeInternal.
    std::unique_ptr<Frameworks::Pools::InternalPool<Platform::UI::Text>> _pool;
    std::vector<Platform::UI::Text*> _lines;
};

// A note of an investigated clue: its icon and its description.
class CaseElementNoteWidget : public Platform::Engine::ClonableComponent<CaseElementNoteWidget>,
                              public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Image> _icon;
    Platform::Engine::Ref<Platform::UI::Text> _descriptionLabel;

    static void DescribeFields(Platform::Fields::Fields<CaseElementNoteWidget>& f) {
        f("_icon", &CaseElementNoteWidget::_icon);
        f("_descriptionLabel", &CaseElementNoteWidget::_descriptionLabel);
    }

    CaseElementNoteWidget() = default;
    // Takes over the asset provider as well, so a copy of an injected note has it without its own
    // Inject.
    CaseElementNoteWidget(const CaseElementNoteWidget& other);

    void Inject(Platform::DI::DiContainer& container) override;
    void SetData(const Brovan::Cases::CaseElementModel& clue);

private:
    Core::Game::AssetsProviders::IAssetProvider* _assets = nullptr;
    // Where the source's views were, so that SetData can find the same ones in the copy.
    Platform::Engine::CopiedRef<Platform::UI::Image> iconInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> descriptionInCopy;
};

} // namespace Tamsel::Brovan::Game::UI
