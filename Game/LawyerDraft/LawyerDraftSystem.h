#pragma once

#include "Game/Away/Ports/ILawyerDraftSystem.h"
#include "Game/LawyerDraft/LawyerDraftModel.h"
#include "Game/Lawyers/Ports/ILawyerDraftSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Utils {
class ITimeProvider;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}

namespace Tamsel::Brovan::Game::Lawyers {

class ILawyerHiringSystem;

// The hiring draft: candidates replaced when the timer runs out or a video refresh is spent, a few video
// refreshes renewed a rolling day of server time after the last renewal, saved inside the lawyers' record. The
// time away ticks it once, so a long absence makes one draft.
class LawyerDraftSystem : public ILawyerDraftSystem, public Away::ILawyerDraftSystem {
public:
    static constexpr const char* DRAFT_PREFIX = "DRAFT";
    static constexpr std::int32_t SECONDS_ON_DAY = 86400;

    struct Collaborators {
        ILawyerHiringSystem& hiringSystem;
        const Settings::BalanceSettings& balanceSettings;
        // The configuration's "max_video_draft_refresh", read at Initialize.
        std::function<std::int32_t()> maxVideoDraftRefresh;
        const Core::Game::Utils::ITimeProvider* serverClock;
        const Bonuses::BrovanBonusesService* bonuses;
    };

    explicit LawyerDraftSystem(Collaborators collaborators) : c(collaborators) {}
    explicit LawyerDraftSystem(Platform::DI::DiContainer& container);

    void Initialize(LawyersSystem& lawyersSystem) override;
    void Dispose() override;
    void Tick(float deltaTime) override;

    // Empty outside Initialize and Dispose.
    const std::vector<std::unique_ptr<LawyerDraftCandidate>>& DraftCandidates() const;
    // Fires the unhired candidates, drafts new ones and restarts the timer.
    void GenerateCandidates();
    // Fires the unhired candidates; the hired ones stay in the registry.
    void ClearDraft();
    // The candidate holding that lawyer leaves the list (its lawyer is leaving the people).
    void DropCandidateOf(const LawyerController& lawyer);
    // Spends one video refresh and draws anew; nothing with none left.
    void RefreshCandidatesWithVideo();
    bool CanRefreshFromVideo() const { return leftRefreshWithVideo > 0; }
    float TimeLeft() const { return timeLeft; }
    std::int32_t MaxRefreshWithVideo() const { return maxRefreshWithVideo; }
    std::int32_t LeftRefreshWithVideo() const { return leftRefreshWithVideo; }
    std::int32_t GetNumberOfCandidates() const;
    float GetSecondsBetweenDraftRefresh() const;
    void CheckRenewLeftVideos();

    LawyerDraftSystemPersistentModel GeneratePersistentData() override;
    // Saved candidates come back fresh: no offer received, a new first offer.
    void LoadPersistentData(const LawyerDraftSystemPersistentModel& persistentModel) override;

private:
    Collaborators c;
    LawyersSystem* lawyersSystem = nullptr;
    std::unique_ptr<LawyerDraftModel> model;
    float timeLeft = 0.0f;
    std::int32_t maxRefreshWithVideo = 0;
    std::int32_t leftRefreshWithVideo = 0;
    std::int32_t lastRefreshVideoTimestamp = 0;
};

} // namespace Tamsel::Brovan::Game::Lawyers
