/*
 * Fills the season track's widgets from the season adapter and plays the claim animation of a
 * step. Step and note widgets can be copies of a template, so before they draw they point their
 * references at their own children. Services come from TryResolve as raw pointers, and without the
 * season adapter the step and the points draw nothing. Refresh and the claim sequence write to the
 * same views, so Refresh holds back while a claim runs. The summary's lines come from a pool that
 * exists only between InitializeInternal and DisposeInternal.
 */
#include "Game/UI/Widgets/Season/SeasonTrackWidgets.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Core/Game/Utils/IntExtensions.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/UI/Widgets/Cases/CaseInfoWidgets.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/UITweens.h"

#include <algorithm>
#include <cmath>

namespace Tamsel::Brovan::Game::UI {

using Core::Game::AssetsProviders::IAssetProvider;

namespace {

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* found = label.Get()) found->text = text;
}

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* found = object.Get()) found->SetActive(active);
}

void ShowSprite(const Platform::Engine::Ref<Platform::UI::Image>& image,
                const std::shared_ptr<Platform::Engine::Sprite>& sprite) {
    // A null sprite empties the name, so a reused widget does not keep the icon of its former
    // prize.
    if (Platform::UI::Image* found = image.Get()) found->sprite = sprite ? sprite->name : std::string();
}

} // namespace

// ---- Track step

SeasonPassStepWidget::SeasonPassStepWidget(const SeasonPassStepWidget& other)
    : ClonableComponent(other), _progressFill(other._progressFill), _titleLabel(other._titleLabel),
      _descriptionLabel(other._descriptionLabel), _goalLabel(other._goalLabel), _prizeIcon(other._prizeIcon),
      _premiumTab(other._premiumTab), _lockedTab(other._lockedTab), _claimedTab(other._claimedTab),
      _seasonUIAdapter(other._seasonUIAdapter), _soundService(other._soundService) {
    // The references just copied still point into the other step's children. Each is remembered
    // relative to the other's object, and Relink later turns it into the matching child of this
    // copy. The prize and the claim are not copied, so a copy starts with neither. A new view
    // reference needs a line here, in the initialiser list and in Relink.
    const Platform::Engine::SceneObject& from = other.gameObject();
    fillInCopy.Remember(from, other._progressFill);
    iconInCopy.Remember(from, other._prizeIcon);
    titleInCopy.Remember(from, other._titleLabel);
    descriptionInCopy.Remember(from, other._descriptionLabel);
    goalInCopy.Remember(from, other._goalLabel);
    premiumInCopy.Remember(from, other._premiumTab);
    lockedInCopy.Remember(from, other._lockedTab);
    claimedInCopy.Remember(from, other._claimedTab);
}

void SeasonPassStepWidget::Relink() {
    Platform::Engine::SceneObject& self = gameObject();
    fillInCopy.Apply(self, _progressFill);
    iconInCopy.Apply(self, _prizeIcon);
    titleInCopy.Apply(self, _titleLabel);
    descriptionInCopy.Apply(self, _descriptionLabel);
    goalInCopy.Apply(self, _goalLabel);
    premiumInCopy.Apply(self, _premiumTab);
    lockedInCopy.Apply(self, _lockedTab);
    claimedInCopy.Apply(self, _claimedTab);
}

void SeasonPassStepWidget::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Season::ISeasonUIAdapter>(),
                       container.TryResolve<Core::Audio::ISoundService>());
}

void SeasonPassStepWidget::DisposeInternal() { _claim.Kill(); }

void SeasonPassStepWidget::SetData(const Brovan::Season::SeasonPrizeModel& prize) {
    // Comes before Refresh, which would otherwise write this prize into the views of the step it
    // was copied from.
    Relink();
    _prize = prize;
    Refresh();
}

void SeasonPassStepWidget::Refresh() {
    const Season::ISeasonUIAdapter* adapter = _seasonUIAdapter;
    if (!adapter) return;
    // A claim under way draws the step itself.
    if (_claim.IsActive()) return;
    // The clamp keeps the bar within its range: a progress of 1.4 fills it to 1.0, and -0.2 leaves
    // it at 0.
    if (Platform::UI::Image* fill = _progressFill.Get())
        fill->fillAmount = std::clamp(adapter->GetPrizeGoalProgress(_prize), 0.0f, 1.0f);
    SetText(_titleLabel, adapter->GetPrizeStepTitle(_prize));
    SetText(_descriptionLabel, adapter->GetPrizeStepDescription(_prize));
    SetText(_goalLabel, Core::Game::Utils::IntExtensions::ToDotSeparated(static_cast<int>(_prize.goal), "N0"));
    ShowSprite(_prizeIcon, adapter->GetPrizeStepIcon(_prize));
    SetActive(_premiumTab, _prize.isPremium);
    // A free step shows neither tab, a premium step without the pass shows both, and one with the
    // pass shows only the premium tab.
    SetActive(_lockedTab, _prize.isPremium && !adapter->IsSeasonPassPurchased());
    if (Platform::UI::CanvasGroup* claimed = _claimedTab.Get()) {
        const bool shown = adapter->IsPrizeClaimed(_prize);
        claimed->gameObject().SetActive(shown);
        // A claim that was killed midway can leave the tick transparent or enlarged, so alpha and
        // scale are put back to their resting values.
        claimed->alpha = 1.0f;
        claimed->transform().localScale = glm::vec3(1.0f);
    }
}

// Builds the claim in two halves of 0.45 s: the fill runs to 1, then the tick fades in while it
// shrinks from 1.5 to its normal size. Only the views change; the prize's claimed state is not
// touched here. Keeping the sequence in _claim lets Refresh see that it runs and DisposeInternal
// kill it.
Platform::Tween::Sequence SeasonPassStepWidget::ClaimSequence() {
    Relink();
    // A second call replaces the running claim, so two sequences do not write to the same fill and
    // tick.
    _claim.Kill();
    _claim = Platform::Tween::Sequence::Create(world());
    // The callbacks capture this and raw view pointers, so the sequence is tied to the widget's
    // lifetime.
    _claim.SetLink(aliveHandle());
    _claim.AppendCallback([this] {
        if (_soundService) _soundService->PlaySound(UNLOCK_SOUND);
    });
    constexpr float half = CLAIM_DURATION / 2.0f;
    if (Platform::UI::Image* fill = _progressFill.Get())
        _claim.Append(Platform::Tween::Tweens::To(
            world(), [fill] { return fill->fillAmount; }, [fill](float value) { fill->fillAmount = value; }, 1.0f,
            half));
    else
        _claim.AppendInterval(half);
    // The start values are set in a callback, so the tick stays as it was until the first half is
    // over. Scale is joined to the fade and runs alongside it; appended, it would add another 0.45
    // s.
    if (Platform::UI::CanvasGroup* claimed = _claimedTab.Get()) {
        _claim.AppendCallback([claimed] {
            claimed->gameObject().SetActive(true);
            claimed->alpha = 0.0f;
            claimed->transform().localScale = glm::vec3(1.5f);
        });
        _claim.Append(Platform::UI::UITweens::Fade(*claimed, 1.0f, half));
        _claim.Join(Platform::Tween::Tweens::Scale(claimed->transform(), glm::vec3(1.0f), half));
    } else {
        // A missing view is replaced by a pause of the same length, so the claim still lasts 0.9 s
        // for whoever waits on it.
        _claim.AppendInterval(half);
    }
    return _claim;
}

// ---- Points

void SeasonPointsWidget::Inject(Platform::DI::DiContainer& container) {
    _seasonUIAdapter = container.TryResolve<Season::ISeasonUIAdapter>();
    _colors = container.TryResolve<Core::Game::Utils::IColorLibrary>();
    _assets = container.TryResolve<IAssetProvider>();
}

void SeasonPointsWidget::Refresh() {
    if (!_seasonUIAdapter) return;
    // Without a colour library the background keeps its colour, while the icon and the points are
    // still drawn.
    if (Platform::UI::Image* background = _background.Get(); background && _colors)
        background->color = Platform::Engine::ToColor32(
            _colors->GetAssociatedColor(_seasonUIAdapter->HasSeasonManager() ? MANAGER_COLOR : DEFAULT_COLOR));
    ShowSprite(_icon.Get(), _seasonUIAdapter->GetSeasonProcedureTypeIcon(), _assets);
    SetText(_pointsLabel,
            Core::Game::Utils::IntExtensions::ToDotSeparated(_seasonUIAdapter->GetCurrentSeasonPoints(), "N0"));
}

// ---- Summary

void SpecialCaseSummaryWidget::InitializeInternal() {
    Platform::UI::Text* line = _lineTemplate.Get();
    Platform::Engine::SceneObject* container = _container.Get();
    if (!line || !container) return;
    // The template serves only as the source of the pool's lines and must not show as a line
    // itself.
    line->gameObject().SetActive(false);
    _pool =
        std::make_unique<Frameworks::Pools::InternalPool<Platform::UI::Text>>(*line, *container, POOL_SIZE, _injector);
}

void SpecialCaseSummaryWidget::DisposeInternal() {
    // The lines go back while the pool still exists; after the reset Clear could only forget them.
    Clear();
    if (_pool) _pool->Dispose();
    _pool.reset();
}

void SpecialCaseSummaryWidget::Clear() {
    for (Platform::UI::Text* line : _lines)
        if (_pool) _pool->Despawn(line);
    _lines.clear();
}

void SpecialCaseSummaryWidget::SetData(const std::vector<std::string>& lines) {
    Clear();
    // Before InitializeInternal, after DisposeInternal, or without a template or container there
    // is no pool, and the summary stays empty.
    if (!_pool) return;
    for (const std::string& text : lines) {
        Platform::UI::Text* line = _pool->Spawn();
        // When the pool gives no line, the remaining strings are left out.
        if (!line) break;
        line->text = text;
        // Pooled lines may come back in another order than they stand in the container, so each is
        // moved to the end to follow the order of the strings.
        line->transform().SetAsLastSibling();
        _lines.push_back(line);
    }
}

// ---- Note

CaseElementNoteWidget::CaseElementNoteWidget(const CaseElementNoteWidget& other)
    : ClonableComponent(other), _icon(other._icon), _descriptionLabel(other._descriptionLabel), _assets(other._assets) {
    iconInCopy.Remember(other.gameObject(), other._icon);
    descriptionInCopy.Remember(other.gameObject(), other._descriptionLabel);
}

void CaseElementNoteWidget::Inject(Platform::DI::DiContainer& container) {
    _assets = container.TryResolve<IAssetProvider>();
}

// Relinks first, as a copied note still refers to the views of its source. The clue's staticModel
// is read unchecked, so it must be set.
void CaseElementNoteWidget::SetData(const Brovan::Cases::CaseElementModel& clue) {
    iconInCopy.Apply(gameObject(), _icon);
    descriptionInCopy.Apply(gameObject(), _descriptionLabel);
    ShowSprite(_icon.Get(), clue.staticModel->ClueIcon, _assets);
    SetText(_descriptionLabel, clue.Description());
}

} // namespace Tamsel::Brovan::Game::UI
