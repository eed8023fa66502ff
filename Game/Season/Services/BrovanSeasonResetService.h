#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonResetService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Season {

// When a post-season begins, in this order: the campaign of a type no longer in play is cancelled, the
// seasonal clients leave every built office, reception and booth, the meeting room's case is cancelled, and the
// seasonal managers are fired.
class BrovanSeasonResetService : public Brovan::Season::ISeasonResetService {
public:
    explicit BrovanSeasonResetService(Platform::DI::DiContainer& container) : container(container) {}

    void ResetSeasonData() override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Season
