#pragma once

#include "Modules/Cases/Runtime/Secondary/ICaseEventListener.h"

#include <functional>

namespace Tamsel::Brovan::Game::Cases {

// Offered for trying cases out; not bound: logs each clue event, then calls OnChange when set.
class DummyCaseEventListener : public Brovan::Cases::ICaseEventListener {
public:
    void OnClueRevealed(Brovan::Cases::CaseController& controller, Brovan::Cases::CaseElementModel& clue) override;
    void OnClueInvestigated(Brovan::Cases::CaseController& controller, Brovan::Cases::CaseElementModel& clue) override;

    std::function<void()> OnChange;
};

} // namespace Tamsel::Brovan::Game::Cases
