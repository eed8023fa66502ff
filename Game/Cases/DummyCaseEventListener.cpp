/*
 * Turns both clue events into an info line and one shared callback that carries neither the clue
 * nor the kind of event.
 */
#include "Game/Cases/DummyCaseEventListener.h"

#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Cases {

void DummyCaseEventListener::OnClueRevealed(Brovan::Cases::CaseController&, Brovan::Cases::CaseElementModel& clue) {
    Platform::Engine::Log::Info("#cases# " + clue.Id() + " is now visible!");
    // The hook is optional, and calling an empty std::function would throw.
    if (OnChange) OnChange();
}

void DummyCaseEventListener::OnClueInvestigated(Brovan::Cases::CaseController&, Brovan::Cases::CaseElementModel& clue) {
    Platform::Engine::Log::Info("#cases# " + clue.Id() + " investigated!");
    if (OnChange) OnChange();
}

} // namespace Tamsel::Brovan::Game::Cases
