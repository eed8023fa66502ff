/*
 * Shows the claimed season prizes one at a time, each with an animation that the close button can
 * skip. The controller takes prizes from the front of a queue owned by the caller and hands them
 * to the menu. The menu fills and shows a common part, with title, icon and amount, and then the
 * content registered for the prize's type, such as the clue, energy or skill one. Once an
 * animation has ended or been skipped, the next close click asks the controller for another prize;
 * when none is left it refreshes the special-case menu, hides this one and reports the milestone
 * to the season.
 */
#include "Game/UI/Season/SeasonPrizeMenu.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/UI/UIAnimations.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/IBrovanSeasonPremiumPurchaseService.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Season/Services/SeasonPrizeControllers.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/UITweens.h"

#include <algorithm>
#include <cmath>

namespace Tamsel::Brovan::Game::UI {

using Core::UI::UIAnimations;
using Platform::Localization::Localization;
using Platform::Tween::Sequence;
using Platform::Tween::Tweens;

namespace {

// Shared by every BouncyScaleIn here, so that all parts pop in alike.
constexpr float BOUNCE = 1.25f;

// This and the next two helpers ignore a missing target, so a part that the scene leaves out needs
// no test by the caller.
void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* found = label.Get()) found->text = text;
}

void SetScale(Platform::UI::CanvasGroup* group, float scale) {
    if (group) group->transform().localScale = glm::vec3(scale);
}

void SetAlpha(Platform::UI::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}

std::string UIText(const char* key, const std::string& value) {
    return Platform::FillPlaceholders(Localization::GetText(key, "UI"), {value});
}

} // namespace

// ---- Parts

void SeasonPrizeMenuContent::Inject(Platform::DI::DiContainer& container) {
    _seasonUIAdapter = container.TryResolve<Season::ISeasonUIAdapter>();
    _soundService = container.TryResolve<Core::Audio::ISoundService>();
}

// The sequence is linked to this component's alive handle because the callbacks put into it
// capture this.
Sequence SeasonPrizeMenuContent::NewSequence() const {
    Sequence sequence = Sequence::Create(world());
    sequence.SetLink(aliveHandle());
    return sequence;
}

void SeasonPrizeMenuContent::Activate(float alpha) {
    gameObject().SetActive(true);
    SetAlpha(_canvasGroup.Get(), alpha);
}

void SeasonPrizeMenuContent::ShowInstantly() {
    Activate(1.0f);
    gameObject().transform().localScale = glm::vec3(1.0f);
}

// The running sequence is killed first; otherwise a later step of it could switch the object on
// again.
void SeasonPrizeMenuContent::HideInstantly() {
    _showSequence.Kill();
    gameObject().SetActive(false);
}

// Keeps the prize before the type's own step, since later steps such as TokensFor read _prize.
void SeasonPrizeMenuContent::SetPrizeData(const SeasonPrize& prize) {
    _prize = prize;
    SetPrizeDataInternal(prize);
}

// Show and Hide share one sequence, so starting either stops the other and the two can't move the
// same alpha at once.
Sequence SeasonPrizeMenuContent::Show() {
    _showSequence.Kill();
    _showSequence = ShowInternal();
    return _showSequence;
}

Sequence SeasonPrizeMenuContent::Hide() {
    _showSequence.Kill();
    _showSequence = HideInternal();
    return _showSequence;
}

Sequence SeasonPrizeMenuContent::ShowInternal() {
    Sequence sequence = NewSequence();
    // Done in a callback and not while building: the sequence may be queued behind others, and the
    // content must stay hidden until its turn.
    sequence.AppendCallback([this] { Activate(0.0f); });
    if (Platform::UI::CanvasGroup* group = _canvasGroup.Get())
        sequence.Append(Platform::UI::UITweens::Fade(*group, 1.0f, FADE_DURATION));
    return sequence;
}

Sequence SeasonPrizeMenuContent::HideInternal() {
    Sequence sequence = NewSequence();
    if (Platform::UI::CanvasGroup* group = _canvasGroup.Get())
        sequence.Append(Platform::UI::UITweens::Fade(*group, 0.0f, FADE_DURATION));
    // Switched off only after the fade, or the fade would not be seen.
    sequence.AppendCallback([this] { gameObject().SetActive(false); });
    return sequence;
}

void SeasonPrizeMenuCommonContent::SetPrizeDataInternal(const SeasonPrize& prize) {
    // Without a prize or the adapter, the labels keep what they had.
    if (!prize || !_seasonUIAdapter) return;
    const Season::ISeasonUIAdapter& adapter = *_seasonUIAdapter;
    const Brovan::Season::SeasonPrizeModel& model = prize->model;
    SetText(_titleLabel, adapter.GetPrizeClaimTitle(model));
    SetText(_subtitleLabel, adapter.GetPrizeClaimSubtitle(model));
    // A clue is drawn inside its own frame with its own image, and any other prize in the plain
    // icon. Exactly one of the two is switched on, as both share the same place in the layout
    // data.
    const bool clue = model.type == Season::BrovanSeasonConstants::PRIZE_TYPE_CLUE;
    const auto icon = adapter.GetPrizeClaimIcon(model);
    // Images take their sprite by name; no icon gives an empty name.
    const std::string iconName = icon ? icon->name : std::string();
    if (Platform::Engine::SceneObject* frame = _clueBackground.Get()) frame->SetActive(clue);
    if (Platform::UI::Image* image = _prizeIcon.Get()) {
        image->gameObject().SetActive(!clue);
        if (!clue) image->sprite = iconName;
    }
    if (Platform::UI::Image* image = _clueIcon.Get(); image && clue) image->sprite = iconName;
    // Only the height changes, as a clue and a plain prize need the description at different
    // heights; x stays as the scene set it.
    if (Platform::UI::RectTransform* rect = _descriptionRect.Get())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, clue ? _descriptionCluePosY : _descriptionBasePosY});
    SetText(_descriptionLabel, adapter.GetPrizeClaimDescription(model));
    // A prize without a count, that is an amount of 0 or less, has its amount tab made
    // transparent.
    SetAlpha(_amountTab.Get(), model.amount <= 0 ? 0.0f : 1.0f);
    SetText(_amountLabel, adapter.GetPrizeAmountFormatted(model));
}

Sequence SeasonPrizeMenuCommonContent::ShowInternal() {
    Sequence sequence = NewSequence();
    sequence.AppendCallback([this] {
        Activate(1.0f);
        // All groups shrink to nothing at the start, and the steps appended below then bring them
        // in one after another in list order. Without this, the later groups would be visible at
        // full size while they wait.
        for (const auto& group : _canvasGroupList) SetScale(group.Get(), 0.0f);
        if (Platform::Engine::ParticleSystem* particles = _spawnParticles.Get()) {
            particles->gameObject().SetActive(true);
            particles->Play();
        }
    });
    for (const auto& group : _canvasGroupList)
        if (Platform::UI::CanvasGroup* found = group.Get())
            sequence.Append(UIAnimations::BouncyScaleIn(*found, BOUNCE, 0.35f));
    return sequence;
}

// Stops the animation before setting the end state, so that no running scale step overwrites it.
void SeasonPrizeMenuCommonContent::ShowInstantly() {
    _showSequence.Kill();
    Activate(1.0f);
    for (const auto& group : _canvasGroupList) SetScale(group.Get(), 1.0f);
}

// Clue

void SeasonPrizeMenuClueContent::Inject(Platform::DI::DiContainer& container) {
    SeasonPrizeMenuContent::Inject(container);
    // Looked up when a dialog starts: the runner is bound with the game's systems, after the scene's menus.
    _container = &container;
}

void SeasonPrizeMenuClueContent::SetPrizeDataInternal(const SeasonPrize& prize) {
    _dialog.clear();
    // Reset with each prize, so that the next clue may start its own dialog.
    _dialogShown = false;
    const Cases::BrovanSpecialCaseController* active = _seasonUIAdapter ? _seasonUIAdapter->GetSeasonCase() : nullptr;
    if (!prize || !active) return;
    // The prize id is the key of the clue among the case's elements. If there is no season case or
    // no such clue, _dialog stays empty and TryShowDialog does nothing.
    const auto& clues = active->Model().AllLawyerElements;
    if (auto found = clues.find(prize->model.prizeId); found != clues.end() && found->second)
        _dialog = found->second->staticModel->dialogue;
}

void SeasonPrizeMenuClueContent::TryShowDialog() {
    // "-" marks a clue without a dialog; any other name is a script of the dialogs folder, which the runner
    // keeps inside the resources.
    if (_dialogShown || _dialog.empty() || _dialog == "-") return;
    if (!_seasonUIAdapter || !_seasonUIAdapter->IsSeasonActive() || !_container) return;
    auto* dialogs = _container->TryResolve<DialogFromFile::DialogFromFileSystem>();
    if (!dialogs) return;
    // Set before the launch, so that a second call for the same prize, from the animation or from
    // a skip, doesn't start the dialog again. If the season is over or the runner isn't bound, the
    // flag stays false.
    _dialogShown = true;
    dialogs->Launch(std::string(DIALOGS_FOLDER) + _dialog, {}, true);
}

// The dialog starts only when the fade-in has ended; ShowInstantly starts it directly, so skipping
// the animation doesn't lose it.
Sequence SeasonPrizeMenuClueContent::ShowInternal() {
    Sequence sequence = SeasonPrizeMenuContent::ShowInternal();
    sequence.AppendCallback([this] { TryShowDialog(); });
    return sequence;
}

void SeasonPrizeMenuClueContent::ShowInstantly() {
    SeasonPrizeMenuContent::ShowInstantly();
    TryShowDialog();
}

// Energy

void SeasonPrizeMenuEnergyContent::Inject(Platform::DI::DiContainer& container) {
    SeasonPrizeMenuContent::Inject(container);
    _energy = container.TryResolve<Energy::IEnergySystem>();
}

void SeasonPrizeMenuEnergyContent::SetPrizeDataInternal(const SeasonPrize& prize) {
    // The prize carries the energy values from before the claim. The bar starts from them, and
    // RefreshBarToNow later switches it to the current ones. A prize of another class leaves the
    // bar alone.
    const auto* energyPrize = dynamic_cast<const Season::EnergySeasonPrizeController*>(prize.get());
    if (EnergyBarWidget* bar = _energyBar.Get(); bar && energyPrize) {
        bar->RefreshSegments(energyPrize->previousCapacity);
        bar->RefreshFillAmount(energyPrize->previousCapacity, energyPrize->previousEnergy,
                               energyPrize->previousTimeLeft);
    }
    // The label gives the capacity as it is now; in the animation it appears only after the bar
    // has changed.
    if (_energy)
        SetText(_energyLabel, UIText("UI_ENERGY_NOW_YOU_HAVE_FORMAT", std::to_string(_energy->GetMaxCapacity())));
}

void SeasonPrizeMenuEnergyContent::RefreshBarToNow() {
    if (EnergyBarWidget* bar = _energyBar.Get(); bar && _energy) {
        bar->RefreshSegments(_energy->GetMaxCapacity());
        bar->RefreshFillAmount(_energy->GetMaxCapacity(), _energy->GetEnergy(), _energy->GetTimeLeftForNextEnergy());
    }
}

// Plays in a fixed order: the bar pops in with the old values, and after a pause of 0.4 it jumps
// to the current ones together with the glow and the sound. After another 0.6 the glow fades, and
// last comes the label with the new capacity.
Sequence SeasonPrizeMenuEnergyContent::ShowInternal() {
    Sequence sequence = NewSequence();
    Platform::UI::CanvasGroup* label = _labelCanvasGroup.Get();
    Platform::UI::CanvasGroup* bar = _barCanvasGroup.Get();
    Platform::UI::CanvasGroup* glow = _barGlow.Get();
    sequence.AppendCallback([this, label, bar, glow] {
        Activate(1.0f);
        SetAlpha(glow, 0.0f);
        SetScale(label, 0.0f);
        SetScale(bar, 0.0f);
    });
    if (bar) sequence.Append(UIAnimations::BouncyScaleIn(*bar, BOUNCE, 0.2f));
    sequence.AppendInterval(0.4f);
    sequence.AppendCallback([this, glow] {
        SetAlpha(glow, 1.0f);
        RefreshBarToNow();
        if (_soundService) _soundService->PlaySound("ui_get_star");
    });
    sequence.AppendInterval(0.6f);
    if (glow) sequence.Append(Platform::UI::UITweens::Fade(*glow, 0.0f, 0.5f));
    if (label) sequence.Append(UIAnimations::BouncyScaleIn(*label, BOUNCE, 0.2f));
    return sequence;
}

// Jumps to the state that ShowInternal ends in: current values, no glow, label and bar at full
// size.
void SeasonPrizeMenuEnergyContent::ShowInstantly() {
    _showSequence.Kill();
    Activate(1.0f);
    RefreshBarToNow();
    SetAlpha(_barGlow.Get(), 0.0f);
    SetScale(_labelCanvasGroup.Get(), 1.0f);
    SetScale(_barCanvasGroup.Get(), 1.0f);
}

// Skill

std::vector<SkillProgressStrip> SkillProgressStrips(std::int32_t previousLevel, std::int32_t previousTokens,
                                                    std::int32_t addedTokens, std::int32_t currentLevel,
                                                    const std::function<std::int32_t(std::int32_t)>& tokensFor) {
    std::vector<SkillProgressStrip> strips;
    // Nothing to animate when no tokens were added, or when the skill now stands below the level
    // it started from.
    if (currentLevel < previousLevel || addedTokens <= 0) return strips;
    std::int32_t tokensLeft = addedTokens;
    std::int32_t level = previousLevel;
    std::int32_t tokens = previousTokens;
    // One strip per level passed through. Say level 2 with 3 tokens gets 10 more and is now level
    // 3, where level 3 costs 8 and level 4 costs 20. The first strip takes 5 and fills from 0.375
    // to 1, and the second takes the other 5 and fills from 0 to 0.25.
    do {
        SkillProgressStrip strip;
        strip.level = level;
        strip.needed = tokensFor(level + 1);
        strip.startTokens = tokens;
        // Takes no more than the level still lacks, and never a negative number if the start
        // already exceeds the price.
        strip.take = std::max(0, std::min(tokensLeft, strip.needed - tokens));
        tokensLeft -= strip.take;
        // A price of 0 means there is no further level to pay for. The bar is drawn full, which
        // also avoids dividing by zero, and the strip lasts no time.
        if (strip.needed == 0) {
            strip.startFill = strip.endFill = 1.0f;
        } else {
            strip.startFill = static_cast<float>(tokens) / static_cast<float>(strip.needed);
            strip.endFill = static_cast<float>(tokens + strip.take) / static_cast<float>(strip.needed);
        }
        // Time follows the part of the bar that moves, so the bar runs at the same speed in every
        // strip: half a bar takes half of STRIP_DURATION.
        strip.duration = (strip.endFill - strip.startFill) * SeasonPrizeMenuSkillContent::STRIP_DURATION;
        strips.push_back(strip);
        ++level;
        // Ends the loop even with tokens left over, as happens at the last level, where strips
        // take nothing. The level rises on each pass, so there are at most currentLevel -
        // previousLevel + 1 strips.
        if (level > currentLevel) break;
        tokens = 0;
    } while (tokensLeft > 0);
    return strips;
}

void SeasonPrizeMenuSkillContent::Inject(Platform::DI::DiContainer& container) {
    SeasonPrizeMenuContent::Inject(container);
    _skills = container.TryResolve<Skills::ISkillsSystem>();
}

// Gives the tokens needed to reach a level, or 0 when the skill is unknown, the level is past the
// last one or there is no price row. The bar and the labels read 0 as the top level reached.
std::int32_t SeasonPrizeMenuSkillContent::TokensFor(std::int32_t level) const {
    const Skills::SkillController* skill = _skills && _prize ? _skills->Find(_prize->model.prizeId) : nullptr;
    if (!skill) return 0;
    const Skills::SkillModel& model = skill->Model();
    // Read from the row: the model's own answer is 0 for every level once the skill is at its last.
    if (level > model.MaxLevel() || !model.staticModel || model.staticModel->prices.empty()) return 0;
    const double tokens = std::trunc(Skills::SkillModel::GetValueFromArray(model.staticModel->prices.front(), level));
    // Clamped before the cast, since casting a double that doesn't fit into an int32 is undefined
    // behaviour. A value that isn't finite counts as 0, and 12.9 has already become 12.
    return std::isfinite(tokens) ? static_cast<std::int32_t>(std::clamp(tokens, 0.0, 2147483647.0)) : 0;
}

// Takes the number of pieces still missing; none missing shows the maximum text instead of a
// number.
void SeasonPrizeMenuSkillContent::ShowPieces(std::int32_t pieces) {
    SetText(_piecesLabel, pieces <= 0 ? Localization::GetText("UI_MAX", "UI")
                                      : UIText("UI_SKILL_PIECES_FORMAT", std::to_string(pieces)));
}

// With 3 tokens at a price of 8, the bar stands at 0.375 and 5 pieces are missing. At the top
// level the price is 0, so the bar is full and the missing count is 0 or less, which ShowPieces
// turns into the maximum text.
void SeasonPrizeMenuSkillContent::ShowProgress(std::int32_t level, std::int32_t tokens) {
    SetText(_levelLabel, UIText("UI_LEVEL_X", std::to_string(level)));
    const std::int32_t needed = TokensFor(level + 1);
    if (Platform::UI::Image* fill = _levelBarFill.Get())
        fill->fillAmount = needed == 0 ? 1.0f : std::clamp(static_cast<float>(tokens) / needed, 0.0f, 1.0f);
    ShowPieces(needed - tokens);
}

SkillTokenSound SkillTokenSoundOf(float duration, float startFill, float endFill, float minPitch, float maxPitch,
                                  std::int32_t minRepeats, std::int32_t maxRepeats) {
    // Pitch follows the bar, from minPitch when empty to maxPitch when full. With pitches 1 to 2,
    // a strip from 0.25 to 0.75 goes from 1.25 to 1.75.
    const auto pitchOf = [&](float fill) { return minPitch + std::clamp(fill, 0.0f, 1.0f) * (maxPitch - minPitch); };
    SkillTokenSound sound{pitchOf(startFill), pitchOf(endFill), {}};
    // The more of the bar is filled, the more often the clip plays. With 2 to 10 repeats, half a
    // bar gives 2 + 0.5 * 8 = 6; over a duration of 0.6 they start at 0, 0.1 and so on up to 0.5.
    // The cast drops any fraction.
    const auto repeats =
        static_cast<std::int32_t>(static_cast<float>(minRepeats) + std::clamp(endFill - startFill, 0.0f, 1.0f) *
                                                                       static_cast<float>(maxRepeats - minRepeats));
    for (std::int32_t i = 0; i < repeats; ++i)
        sound.playsAt.push_back(static_cast<float>(i) * duration / static_cast<float>(repeats));
    return sound;
}

Sequence SeasonPrizeMenuSkillContent::SoundSequence(float duration, float startFill, float endFill) {
    Sequence sequence = NewSequence();
    Platform::Engine::AudioSource* source = _audioSource.Get();
    // Without an audio source the sequence stays empty and the strip plays silently.
    if (!source) return sequence;
    const SkillTokenSound sound =
        SkillTokenSoundOf(duration, startFill, endFill, _minPitch, _maxPitch, _minRepeats, _maxRepeats);
    // Sets the strip's starting pitch when it begins to play, as the strip before leaves the
    // source at its own end pitch.
    sequence.AppendCallback([source, from = sound.fromPitch] { source->pitch = from; });
    sequence.Append(Tweens::To(
        world(), [source] { return source->pitch; }, [source](float pitch) { source->pitch = pitch; }, sound.toPitch,
        duration));
    // Inserted at their times, so the clips play over the pitch change instead of after it.
    for (float at : sound.playsAt)
        sequence.InsertCallback(at, [source, clip = _tokenAddClip] { source->PlayOneShot(clip); });
    return sequence;
}

Sequence SeasonPrizeMenuSkillContent::StripSequence(const SkillProgressStrip& strip) {
    Sequence sequence = NewSequence();
    Platform::UI::Image* fill = _levelBarFill.Get();
    sequence.AppendCallback([fill, start = strip.startFill] {
        if (fill) fill->fillAmount = start;
    });
    // The fill, the countdown and the sound are all inserted at this one time, so they run side by
    // side.
    const float at = sequence.Duration();
    if (fill)
        sequence.Insert(at, Tweens::To(
                                world(), [fill] { return fill->fillAmount; },
                                [fill](float value) { fill->fillAmount = value; }, strip.endFill, strip.duration));
    // Shared by the getter and the setter of the tween, which go on running after this function
    // has returned. It counts the missing pieces: with a price of 8, a start of 3 and 5 taken, it
    // runs from 5 to 0.
    auto counter = std::make_shared<float>(static_cast<float>(strip.needed - strip.startTokens));
    sequence.Insert(at, Tweens::To(
                            world(), [counter] { return *counter; },
                            [this, counter](float value) {
                                *counter = value;
                                // Rounded up, so a piece counts as missing until it has been added
                                // completely: 4.2 shows as 5.
                                ShowPieces(static_cast<std::int32_t>(std::ceil(value)));
                            },
                            static_cast<float>(strip.needed - strip.startTokens - strip.take), strip.duration));
    sequence.Insert(at, SoundSequence(strip.duration, strip.startFill, strip.endFill));
    if (!strip.levelUp()) return sequence;
    Platform::UI::CanvasGroup* glow = _glowCanvasGroup.Get();
    // Moves the label to the next level with an empty bar, which is where the following strip
    // starts.
    sequence.AppendCallback([this, glow, level = strip.level] {
        ShowProgress(level + 1, 0);
        SetAlpha(glow, 1.0f);
        if (Platform::Engine::ParticleSystem* fx = _levelUpFx.Get()) fx->Play();
        if (_soundService) _soundService->PlaySound("ui_get_star");
    });
    sequence.Append(Tweens::Scale(gameObject().transform(), glm::vec3(1.15f), 0.05f));
    sequence.AppendInterval(0.2f);
    // Taken after the short hold, so that the glow fades while the content shrinks back to its
    // normal size.
    const float fadeAt = sequence.Duration();
    if (glow) sequence.Insert(fadeAt, Platform::UI::UITweens::Fade(*glow, 0.0f, 0.4f));
    sequence.Insert(fadeAt, Tweens::Scale(gameObject().transform(), glm::vec3(1.0f), 0.4f));
    return sequence;
}

Sequence SeasonPrizeMenuSkillContent::ProgressBarFullSequence() {
    Sequence sequence = NewSequence();
    const auto* skillPrize = dynamic_cast<const Season::SkillSeasonPrizeController*>(_prize.get());
    const Skills::SkillController* skill = _skills && _prize ? _skills->Find(_prize->model.prizeId) : nullptr;
    // Only a skill prize knows the level and tokens from before the claim, and the skill must be
    // found for its present level. Without either, the sequence is empty and the content just pops
    // in.
    if (!skillPrize || !skill) return sequence;
    for (const SkillProgressStrip& strip :
         SkillProgressStrips(skillPrize->previousLevel, skillPrize->previousTokens, skillPrize->addedTokens,
                             skill->Model().Level(), [this](std::int32_t level) { return TokensFor(level); }))
        sequence.Append(StripSequence(strip));
    return sequence;
}

Sequence SeasonPrizeMenuSkillContent::ShowInternal() {
    Sequence sequence = NewSequence();
    const auto* skillPrize = dynamic_cast<const Season::SkillSeasonPrizeController*>(_prize.get());
    // The callback keeps a bare pointer to the prize that _prize holds, so _prize must not be
    // replaced while this sequence can still run. It puts the bar back to where it stood before
    // the claim, from where the strips then move it.
    sequence.AppendCallback([this, skillPrize] {
        Activate(1.0f);
        gameObject().transform().localScale = glm::vec3(0.0f);
        SetAlpha(_glowCanvasGroup.Get(), 0.0f);
        if (skillPrize) ShowProgress(skillPrize->previousLevel, skillPrize->previousTokens);
    });
    if (Platform::UI::CanvasGroup* group = _canvasGroup.Get())
        sequence.Append(UIAnimations::BouncyScaleIn(*group, BOUNCE, 0.2f));
    sequence.AppendInterval(0.5f);
    sequence.Append(ProgressBarFullSequence());
    return sequence;
}

void SeasonPrizeMenuSkillContent::ShowInstantly() {
    _showSequence.Kill();
    Activate(1.0f);
    gameObject().transform().localScale = glm::vec3(1.0f);
    SetAlpha(_glowCanvasGroup.Get(), 0.0f);
    // A skipped animation goes straight to the skill's present level and tokens, without passing
    // through the strips.
    const Skills::SkillController* skill = _skills && _prize ? _skills->Find(_prize->model.prizeId) : nullptr;
    if (skill) ShowProgress(skill->Model().Level(), skill->Model().Tokens());
}

// ---- Menu

void SeasonPrizeMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    _contents.clear();
    // The two lists are matched by index, and entries beyond the shorter one are ignored. An empty
    // content is left out, and if a type comes twice the later content wins.
    for (std::size_t i = 0; i < _contentsList.size() && i < _contentTypes.size(); ++i)
        if (SeasonPrizeMenuContent* content = _contentsList[i].Get()) _contents[_contentTypes[i]] = content;
    if (SeasonPrizeMenuCommonContent* common = _commonContent.Get()) common->Initialize();
    for (auto& [kind, content] : _contents) content->Initialize();
}

void SeasonPrizeMenu::DisposeInternal() {
    // Stopped before the contents are disposed and forgotten, as its steps use them.
    _currentSequence.Kill();
    if (SeasonPrizeMenuCommonContent* common = _commonContent.Get()) common->Dispose();
    for (auto& [kind, content] : _contents) content->Dispose();
    _contents.clear();
    BrovanMenu::DisposeInternal();
}

// Null for a type without its own content; such a prize is shown with the common part alone.
SeasonPrizeMenuContent* SeasonPrizeMenu::ContentOf(const SeasonPrize& prize) const {
    if (!prize) return nullptr;
    const auto found = _contents.find(prize->model.type);
    return found == _contents.end() ? nullptr : found->second;
}

// Stops whatever is playing and starts an empty sequence that is already stored, so that a skip or
// a dispose can kill what the caller adds to it.
Sequence SeasonPrizeMenu::Restart() {
    _currentSequence.Kill();
    _currentSequence = Sequence::Create(world());
    _currentSequence.SetLink(aliveHandle());
    return _currentSequence;
}

void SeasonPrizeMenu::GetReadyForPrizeShow(const SeasonPrize& prize, ISeasonPrizeMenuEventsListener* listener) {
    _prize = prize;
    _listener = listener;
    // Clearing both makes the first prize appear directly, since ShowPrize fades out a former
    // content only if there is one. The prize itself waits in _prize until the menu has finished
    // showing.
    _previousContent = _activeContent = nullptr;
    if (SeasonPrizeMenuCommonContent* common = _commonContent.Get()) common->HideInstantly();
    for (auto& [kind, content] : _contents) content->HideInstantly();
}

void SeasonPrizeMenu::PostShow() {
    BrovanMenu::PostShow();
    // Emptied as it is handed over, so that a later show of the menu doesn't play the same prize
    // again.
    if (_prize) ShowPrize(std::exchange(_prize, nullptr));
}

void SeasonPrizeMenu::ShowPrize(const SeasonPrize& prize) {
    // Kept as a member because SetAndShow may run only after the fade-out, and a skip needs it
    // too.
    _currentPrize = prize;
    Sequence sequence = Restart();
    _sequencePlaying = true;
    _previousContent = _activeContent;
    _activeContent = ContentOf(prize);
    if (!_previousContent) return SetAndShow();
    if (SeasonPrizeMenuCommonContent* common = _commonContent.Get()) sequence.Append(common->Hide());
    // Joined, so that the common part and the old content fade together.
    sequence.Join(_previousContent->Hide());
    // The new data is set only after the old parts have faded, so the player doesn't see the texts
    // change. Two prizes of one type in a row use the same content object, which is hidden,
    // refilled and shown again.
    sequence.AppendCallback([this] { SetAndShow(); });
}

void SeasonPrizeMenu::SetAndShow() {
    // Called as the sequence before ends: that one is left to finish, not killed.
    _currentSequence = Sequence::Create(world());
    _currentSequence.SetLink(aliveHandle());
    Sequence sequence = _currentSequence;
    SeasonPrizeMenuCommonContent* common = _commonContent.Get();
    if (common) common->SetPrizeData(_currentPrize);
    if (_activeContent) _activeContent->SetPrizeData(_currentPrize);
    sequence.AppendCallback([this] {
        if (_soundService) _soundService->PlaySound(CLAIM_SOUND);
    });
    if (common) sequence.Append(common->Show());
    if (_activeContent) sequence.Append(_activeContent->Show());
    // From here on a close click moves to the next prize instead of skipping.
    sequence.AppendCallback([this] { _sequencePlaying = false; });
}

// The first click during an animation only skips it; once it is over, a click tells the listener
// to go on.
void SeasonPrizeMenu::OnCloseButtonClicked() {
    if (!_sequencePlaying) {
        if (_listener) _listener->OnPrizeShowFinished();
        return;
    }
    _currentSequence.Kill();
    // When both prizes are of one type the two pointers are equal, and that content is the one to
    // be shown below.
    if (_previousContent && _previousContent != _activeContent) _previousContent->HideInstantly();
    SeasonPrizeMenuCommonContent* common = _commonContent.Get();
    // Set here again because the skip may come during the fade-out, before SetAndShow has filled
    // in the new prize.
    if (common) common->SetPrizeData(_currentPrize);
    if (_activeContent) _activeContent->SetPrizeData(_currentPrize);
    if (common) common->ShowInstantly();
    if (_activeContent) _activeContent->ShowInstantly();
    _sequencePlaying = false;
}

// ---- Controller

void SeasonPrizeMenuController::Inject(Platform::DI::DiContainer& container) {
    MenuController::Inject(container);
    _seasons = container.TryResolve<Brovan::Season::ISeasonsSystem>();
    _tutorials = container.TryResolve<Tutorial::IBrovanTutorialsHelper>();
    _pendingPass = container.TryResolve<Season::IBrovanSeasonPremiumPurchaseService>();
}

// Takes the prize off the queue, so each is handed out once. In the post-season, clues are dropped
// on the way: from a clue followed by money, the money is returned. Null means there is nothing to
// show.
SeasonPrize SeasonPrizeMenuController::GetNextPrize() {
    if (!_pending) return nullptr;
    const bool postSeason = _seasons && _seasons->IsPostSeasonActive();
    while (!_pending->empty()) {
        SeasonPrize prize = _pending->front();
        _pending->pop_front();
        // The post-season has no case left for a clue to go into.
        if (!postSeason || !prize || prize->model.type != Season::BrovanSeasonConstants::PRIZE_TYPE_CLUE) return prize;
    }
    return nullptr;
}

void SeasonPrizeMenuController::TryShowPendingPrizes(Queue& pending) {
    // Only the address is kept, and OnPrizeShowFinished reads the queue again later, so the queue
    // must outlive the showing of its prizes.
    _pending = &pending;
    // A pass bought and not registered yet is registered first, quietly.
    if (_pendingPass) _pendingPass->RetryPendingPassRegistration();
    // An open menu is left to itself: it draws prizes added to the queue when the current one is
    // finished.
    if (IsVisible()) return;
    SeasonPrize prize = GetNextPrize();
    if (!prize || !menu) return;
    // Must come before ShowMenu, as the menu's PostShow plays the prize stored here.
    menu->GetReadyForPrizeShow(prize, this);
    _milestoneAfterHide = false;
    ShowMenu();
}

void SeasonPrizeMenuController::OnPrizeShowFinished() {
    SeasonPrize next = GetNextPrize();
    const bool tutorial = _tutorials && _tutorials->IsAnyTutorialRunning();
    if (next && !tutorial && menu) return menu->ShowPrize(next);
    // Done before hiding, so that the special-case menu is already up to date when it comes into
    // view again.
    if (_refreshSpecialCase) _refreshSpecialCase();
    // Set before HideMenu, because PostHide reads it.
    _milestoneAfterHide = true;
    HideMenu();
}

void SeasonPrizeMenuController::PostHide() {
    // The flag is read and cleared in one step and tested first, so it is reset even without a
    // seasons system. A hide that didn't come from the end of the queue reports no milestone.
    if (!std::exchange(_milestoneAfterHide, false) || !_seasons) return;
    if (Brovan::Season::SeasonController* season = _seasons->CurrentSeason()) season->OnSeasonMilestoneAchieved();
}

} // namespace Tamsel::Brovan::Game::UI
