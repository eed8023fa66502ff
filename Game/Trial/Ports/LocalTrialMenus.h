#pragma once

#include "Game/Trial/Ports/ITrialMenus.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Common/RecentRecord.h"
#include "Platform/Routines/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::Brovan::Game::Trial {

// The trial menus until the game's menus land. The argument menu is answered by `player` (a test or a scripted
// player) with one of the offered clues or none for a pass; without a player it waits for Answer. The end menu
// continues at once.
class LocalTrialMenus : public ITrialMenus {
public:
    static constexpr double START_MENU_SECONDS = 2.0;

    using Offered = std::vector<std::shared_ptr<Brovan::Cases::CaseElementModel>>;
    using Player = std::function<std::shared_ptr<Brovan::Cases::CaseElementModel>(
        const std::shared_ptr<Brovan::Cases::CaseElementModel>& argumentClue, const Offered& offered)>;

    explicit LocalTrialMenus(Platform::DI::DiContainer& container);
    ~LocalTrialMenus() override;
    LocalTrialMenus(const LocalTrialMenus&) = delete;
    LocalTrialMenus& operator=(const LocalTrialMenus&) = delete;

    Platform::Async::Task<> ShowStartMenu(Brovan::Trial::ITrialCreationData& creationData) override;
    void ShowArgumentMenu(Brovan::Cases::CaseController& trialCase,
                          std::shared_ptr<Brovan::Cases::CaseElementModel> argumentClue,
                          Brovan::Trial::ITrialPlayerSelection& playerSelection, bool witness) override;
    void ShowEndMenu(Brovan::Trial::ITrialCreationData& creationData, float finalVeredict) override;

    // Answers the argument menu that is waiting (none for a pass); false when none waits or the clue is not
    // among those offered.
    bool Answer(const std::shared_ptr<Brovan::Cases::CaseElementModel>& clue);
    bool IsArgumentMenuShown() const { return selection != nullptr; }

    Player player;
    // "start", "argument <clue or PASS>: <offered ids>", "end <guilty|not guilty>".
    Platform::RecentRecord<std::string> shown;
    Offered offered;

private:
    Platform::Routines::Routine HoldStartMenu(Platform::Async::TaskCompletionSource<> done);
    Platform::Routines::Routine Continue(Brovan::Trial::ITrialCreationData* creationData, bool guilty);

    Platform::DI::DiContainer& container;
    Platform::Engine::World& world;
    Brovan::Trial::ITrialPlayerSelection* selection = nullptr;
};

} // namespace Tamsel::Brovan::Game::Trial
