#pragma once

// The hiring draft over the lawyers' test world, with the bonuses, the server clock and the tutorial lock set by
// the test.
#include "Core/Game/Utils/ITimeProvider.h"
#include "Game/Bonuses/Tests/BonusesTestWorld.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/LawyerDraft/LawyerHiringSystem.h"
#include "Game/Lawyers/Testing/LawyersTestWorld.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"

#include <string>

namespace Tamsel::Brovan::Game::Lawyers::Testing {

struct ServerClock : Core::Game::Utils::ITimeProvider {
    std::int32_t Time() const override { return now; }
    std::int32_t now = 1'000'000;
};

struct TutorialLocks : Tutorial::DefaultBrovanTutorialsHelper {
    bool IsLockedByTutorial(Tutorial::eTutorialLock lock) const override {
        return alwaysHire && lock == Tutorial::eTutorialLock::ALWAYS_HIRE_LAWYER;
    }
    bool alwaysHire = false;
};

// Three candidates a draft, every 600 s, three video refreshes a day; each candidate's ideal salary is the current
// rank's hireAttributeBase (one COMMON attribute).
class DraftWorld {
public:
    DraftWorld() {
        w.settings.baseDraftCandidates = 3;
        w.settings.baseSecondsBetweenDraftRefresh = 600.0f;
        draft.Initialize(*w.lawyers);
    }
    ~DraftWorld() { draft.Dispose(); }

    void IdealSalary(float salary) { w.ranks.current->hireAttributeBase = salary; }
    LawyerDraftCandidate& Candidate(std::size_t index) { return *draft.DraftCandidates().at(index); }

    LawyersWorld w;
    Bonuses::Testing::BonusesTestWorld bonuses;
    ServerClock clock;
    TutorialLocks tutorials;
    Platform::Engine::Random random{11};
    LawyerHiringSystem hiring{{w.lawyers.get(), w.settings, &tutorials, random}};
    LawyerDraftSystem draft{{hiring, w.settings, [] { return 3; }, &clock, &bonuses.service}};
};

} // namespace Tamsel::Brovan::Game::Lawyers::Testing
