#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Widgets/MainMenu/MainMenuWidgets.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
class SeasonPrizeController;
} // namespace Tamsel::Brovan::Season
namespace Tamsel::Brovan::Energy {
class IEnergySystem;
}
namespace Tamsel::Brovan::Skills {
class ISkillsSystem;
}
namespace Tamsel::Brovan::Game::DialogFromFile {
class DialogFromFileSystem;
}
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}
namespace Tamsel::Brovan::Game::Season {
class IBrovanSeasonPremiumPurchaseService;
class ISeasonUIAdapter;
} // namespace Tamsel::Brovan::Game::Season

namespace Tamsel::Brovan::Game::UI {

using SeasonPrize = std::shared_ptr<Brovan::Season::SeasonPrizeController>;

// One part of the prize card: the common part or the part of one prize kind. Show and Hide play the part's own
// sequence (a running one is dropped first); the instant forms are the skip's.
class SeasonPrizeMenuContent : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    static constexpr float FADE_DURATION = 0.3f;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> _canvasGroup;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("_canvasGroup", &SeasonPrizeMenuContent::_canvasGroup).Required();
    }

    void Inject(Platform::DI::DiContainer& container) override;

    virtual void Initialize() {}
    virtual void Dispose() { _showSequence.Kill(); }
    virtual void ShowInstantly();
    virtual void HideInstantly();

    void SetPrizeData(const SeasonPrize& prize);
    Platform::Tween::Sequence Show();
    Platform::Tween::Sequence Hide();

protected:
    virtual void SetPrizeDataInternal(const SeasonPrize&) {}
    virtual Platform::Tween::Sequence ShowInternal();
    virtual Platform::Tween::Sequence HideInternal();
    Platform::Tween::Sequence NewSequence() const;
    void Activate(float alpha);

    Season::ISeasonUIAdapter* _seasonUIAdapter = nullptr;
    Core::Audio::ISoundService* _soundService = nullptr;
    Platform::Tween::Sequence _showSequence;
    SeasonPrize _prize;
};

// The title, subtitle, icon (a clue's in its own frame), description and amount, each group bouncing in after
// the other.
class SeasonPrizeMenuCommonContent : public SeasonPrizeMenuContent {
public:
    std::vector<Platform::Engine::Ref<Platform::UI::CanvasGroup>> _canvasGroupList;
    Platform::Engine::Ref<Platform::Engine::ParticleSystem> _spawnParticles;
    Platform::Engine::Ref<Platform::UI::Text> _titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> _subtitleLabel;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _amountTab;
    Platform::Engine::Ref<Platform::UI::Text> _amountLabel;
    Platform::Engine::Ref<Platform::UI::Text> _descriptionLabel;
    Platform::Engine::Ref<Platform::UI::Image> _prizeIcon;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _clueBackground;
    Platform::Engine::Ref<Platform::UI::Image> _clueIcon;
    Platform::Engine::Ref<Platform::UI::RectTransform> _descriptionRect;
    float _descriptionBasePosY = -200.0f;
    float _descriptionCluePosY = -320.0f;

    static void DescribeFields(Platform::Fields::Fields<SeasonPrizeMenuCommonContent>& f) {
        SeasonPrizeMenuContent::DescribeFields(f);
        f("_canvasGroupList", &SeasonPrizeMenuCommonContent::_canvasGroupList);
        f("_spawnParticles", &SeasonPrizeMenuCommonContent::_spawnParticles);
        f("_titleLabel", &SeasonPrizeMenuCommonContent::_titleLabel);
        f("_subtitleLabel", &SeasonPrizeMenuCommonContent::_subtitleLabel);
        f("_amountTab", &SeasonPrizeMenuCommonContent::_amountTab);
        f("_amountLabel", &SeasonPrizeMenuCommonContent::_amountLabel);
        f("_descriptionLabel", &SeasonPrizeMenuCommonContent::_descriptionLabel);
        f("_prizeIcon", &SeasonPrizeMenuCommonContent::_prizeIcon);
        f("_clueBackground", &SeasonPrizeMenuCommonContent::_clueBackground);
        f("_clueIcon", &SeasonPrizeMenuCommonContent::_clueIcon);
        f("_descriptionRect", &SeasonPrizeMenuCommonContent::_descriptionRect);
        f("_descriptionBasePosY", &SeasonPrizeMenuCommonContent::_descriptionBasePosY);
        f("_descriptionCluePosY", &SeasonPrizeMenuCommonContent::_descriptionCluePosY);
    }

    void ShowInstantly() override;

protected:
    void SetPrizeDataInternal(const SeasonPrize& prize) override;
    Platform::Tween::Sequence ShowInternal() override;
};

// Gems and money: the base part.
class SeasonPrizeMenuCoinsContent : public SeasonPrizeMenuContent {
public:
    static void DescribeFields(Platform::Fields::Fields<SeasonPrizeMenuCoinsContent>& f) {
        SeasonPrizeMenuContent::DescribeFields(f);
    }
};
class SeasonPrizeMenuMoneyContent : public SeasonPrizeMenuContent {
public:
    static void DescribeFields(Platform::Fields::Fields<SeasonPrizeMenuMoneyContent>& f) {
        SeasonPrizeMenuContent::DescribeFields(f);
    }
};

// A clue: once shown, its dialog script starts (once per prize, while the season is active).
class SeasonPrizeMenuClueContent : public SeasonPrizeMenuContent {
public:
    static constexpr const char* DIALOGS_FOLDER = "Brovan/Dialogs/";

    static void DescribeFields(Platform::Fields::Fields<SeasonPrizeMenuClueContent>& f) {
        SeasonPrizeMenuContent::DescribeFields(f);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void ShowInstantly() override;
    const std::string& Dialog() const { return _dialog; }

protected:
    void SetPrizeDataInternal(const SeasonPrize& prize) override;
    Platform::Tween::Sequence ShowInternal() override;

private:
    void TryShowDialog();

    Platform::DI::DiContainer* _container = nullptr;
    std::string _dialog;
    bool _dialogShown = false;
};

// Energy: the bar at the capacity before the claim, then grown to the new one.
class SeasonPrizeMenuEnergyContent : public SeasonPrizeMenuContent {
public:
    Platform::Engine::Ref<Platform::UI::Text> _energyLabel;
    Platform::Engine::Ref<EnergyBarWidget> _energyBar;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _labelCanvasGroup;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _barCanvasGroup;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _barGlow;

    static void DescribeFields(Platform::Fields::Fields<SeasonPrizeMenuEnergyContent>& f) {
        SeasonPrizeMenuContent::DescribeFields(f);
        f("_energyLabel", &SeasonPrizeMenuEnergyContent::_energyLabel);
        f("_energyBar", &SeasonPrizeMenuEnergyContent::_energyBar).Required();
        f("_labelCanvasGroup", &SeasonPrizeMenuEnergyContent::_labelCanvasGroup).Required();
        f("_barCanvasGroup", &SeasonPrizeMenuEnergyContent::_barCanvasGroup).Required();
        f("_barGlow", &SeasonPrizeMenuEnergyContent::_barGlow);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void ShowInstantly() override;

protected:
    void SetPrizeDataInternal(const SeasonPrize& prize) override;
    Platform::Tween::Sequence ShowInternal() override;

private:
    void RefreshBarToNow();

    const Energy::IEnergySystem* _energy = nullptr;
};

// One strip of a skill prize's progress: a level's bar filled from one point to another while the pieces
// counter runs down, flashing a level-up when it ends full.
struct SkillProgressStrip {
    std::int32_t level = 0;
    std::int32_t needed = 0;
    std::int32_t startTokens = 0;
    std::int32_t take = 0;
    float startFill = 0.0f;
    float endFill = 0.0f;
    float duration = 0.0f;
    // A level with nothing to fill (past the last) has no level-up to show.
    bool levelUp() const { return needed > 0 && endFill >= 1.0f; }
};

// The strips of a skill prize: from the level and tokens before the claim, the tokens it added, up to the skill's
// level now; none when the skill went down or nothing was added. tokensFor(level) is what reaching that level
// needs (0 past the last). A strip never takes more than its level still needs, nor less than nothing.
std::vector<SkillProgressStrip> SkillProgressStrips(std::int32_t previousLevel, std::int32_t previousTokens,
                                                    std::int32_t addedTokens, std::int32_t currentLevel,
                                                    const std::function<std::int32_t(std::int32_t)>& tokensFor);

// The token sound of a strip: its pitch runs from the start fill's to the end fill's, and the clip plays at the
// times listed, more often the more of the bar the strip fills.
struct SkillTokenSound {
    float fromPitch = 1.0f;
    float toPitch = 1.0f;
    std::vector<float> playsAt;
};
SkillTokenSound SkillTokenSoundOf(float duration, float startFill, float endFill, float minPitch, float maxPitch,
                                  std::int32_t minRepeats, std::int32_t maxRepeats);

// A skill: its level bar filling up level by level, the token sound rising in pitch.
class SeasonPrizeMenuSkillContent : public SeasonPrizeMenuContent {
public:
    static constexpr float STRIP_DURATION = 1.0f;

    Platform::Engine::Ref<Platform::UI::Text> _levelLabel;
    Platform::Engine::Ref<Platform::UI::Text> _piecesLabel;
    Platform::Engine::Ref<Platform::UI::Image> _levelBarFill;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _glowCanvasGroup;
    Platform::Engine::Ref<Platform::Engine::ParticleSystem> _levelUpFx;
    Platform::Engine::Ref<Platform::Engine::AudioSource> _audioSource;
    std::string _tokenAddClip = "ui_token_add";
    float _minPitch = 0.8f;
    float _maxPitch = 1.4f;
    std::int32_t _minRepeats = 2;
    std::int32_t _maxRepeats = 8;

    static void DescribeFields(Platform::Fields::Fields<SeasonPrizeMenuSkillContent>& f) {
        SeasonPrizeMenuContent::DescribeFields(f);
        f("_levelLabel", &SeasonPrizeMenuSkillContent::_levelLabel);
        f("_piecesLabel", &SeasonPrizeMenuSkillContent::_piecesLabel);
        f("_levelBarFill", &SeasonPrizeMenuSkillContent::_levelBarFill);
        f("_glowCanvasGroup", &SeasonPrizeMenuSkillContent::_glowCanvasGroup);
        f("_levelUpFx", &SeasonPrizeMenuSkillContent::_levelUpFx);
        f("_audioSource", &SeasonPrizeMenuSkillContent::_audioSource);
        f("_tokenAddClip", &SeasonPrizeMenuSkillContent::_tokenAddClip);
        f("_minPitch", &SeasonPrizeMenuSkillContent::_minPitch);
        f("_maxPitch", &SeasonPrizeMenuSkillContent::_maxPitch);
        f("_minRepeats", &SeasonPrizeMenuSkillContent::_minRepeats).Min(0);
        f("_maxRepeats", &SeasonPrizeMenuSkillContent::_maxRepeats).Min(0);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void ShowInstantly() override;

protected:
    Platform::Tween::Sequence ShowInternal() override;

private:
    // The level label, the fill and the pieces still needed for (level, tokens).
    void ShowProgress(std::int32_t level, std::int32_t tokens);
    void ShowPieces(std::int32_t pieces);
    std::int32_t TokensFor(std::int32_t level) const;
    Platform::Tween::Sequence ProgressBarFullSequence();
    Platform::Tween::Sequence StripSequence(const SkillProgressStrip& strip);
    Platform::Tween::Sequence SoundSequence(float duration, float startFill, float endFill);

    const Skills::ISkillsSystem* _skills = nullptr;
};

class ISeasonPrizeMenuEventsListener {
public:
    virtual ~ISeasonPrizeMenuEventsListener() = default;
    virtual void OnPrizeShowFinished() = 0;
};

// The claimed season prizes, one card at a time: the common part with the part of the prize's kind. The close
// button skips a card's animation, and once it has played goes on to the next prize.
class SeasonPrizeMenu : public BrovanMenu {
public:
    static constexpr const char* CLAIM_SOUND = "season_prize_claim";

    Platform::Engine::Ref<SeasonPrizeMenuCommonContent> _commonContent;
    // The kinds' parts, paired in order with their kinds.
    std::vector<std::string> _contentTypes;
    std::vector<Platform::Engine::Ref<SeasonPrizeMenuContent>> _contentsList;

    static void DescribeFields(Platform::Fields::Fields<SeasonPrizeMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("_commonContent", &SeasonPrizeMenu::_commonContent).Required();
        f("_contentTypes", &SeasonPrizeMenu::_contentTypes);
        f("_contentsList", &SeasonPrizeMenu::_contentsList);
        f.Check([](const SeasonPrizeMenu& m) -> std::optional<std::string> {
            if (m._contentTypes.size() != m._contentsList.size()) return "one kind per prize part";
            return std::nullopt;
        });
    }

    void GetReadyForPrizeShow(const SeasonPrize& prize, ISeasonPrizeMenuEventsListener* listener);
    void ShowPrize(const SeasonPrize& prize);
    void OnCloseButtonClicked() override;
    bool SequencePlaying() const { return _sequencePlaying; }
    const SeasonPrize& CurrentPrize() const { return _currentPrize; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PostShow() override;

private:
    SeasonPrizeMenuContent* ContentOf(const SeasonPrize& prize) const;
    void SetAndShow();
    Platform::Tween::Sequence Restart();

    std::map<std::string, SeasonPrizeMenuContent*> _contents;
    SeasonPrizeMenuContent* _previousContent = nullptr;
    SeasonPrizeMenuContent* _activeContent = nullptr;
    SeasonPrize _prize;
    SeasonPrize _currentPrize;
    ISeasonPrizeMenuEventsListener* _listener = nullptr;
    Platform::Tween::Sequence _currentSequence;
    bool _sequencePlaying = false;
};

// Shows the prizes waiting, oldest first, taking each from the queue as it shows it; in the post-season the
// clues are dropped. After the last one the special-case menu refreshes, the menu hides, then the season checks
// its milestones.
class SeasonPrizeMenuController : public MenuController<SeasonPrizeMenu>, public ISeasonPrizeMenuEventsListener {
public:
    using Queue = std::deque<SeasonPrize>;

    void Inject(Platform::DI::DiContainer& container) override;

    // The queue is the claim service's; it outlives this controller's openings.
    void TryShowPendingPrizes(Queue& pending);
    SeasonPrize GetNextPrize();
    bool IsPendingPrizesCacheEmpty() const { return !_pending || _pending->empty(); }
    // Also while it is opening: a second show must wait for this one.
    bool IsVisible() const { return menu && (menu->IsVisible() || _opening); }
    void OnPrizeShowFinished() override;
    // Runs after the prize menu has hidden (the special-case menu's refresh, as its facade asks).
    void SetOnFinished(std::function<void()> refreshSpecialCase) {
        _refreshSpecialCase = std::move(refreshSpecialCase);
    }

protected:
    void PreShow() override { _opening = true; }
    void PostShow() override { _opening = false; }
    void PostHide() override;

private:
    bool _opening = false;
    Queue* _pending = nullptr;
    Brovan::Season::ISeasonsSystem* _seasons = nullptr;
    Tutorial::IBrovanTutorialsHelper* _tutorials = nullptr;
    Season::IBrovanSeasonPremiumPurchaseService* _pendingPass = nullptr;
    std::function<void()> _refreshSpecialCase;
    bool _milestoneAfterHide = false;
};

} // namespace Tamsel::Brovan::Game::UI
