#pragma once

#include "Modules/Cases/Runtime/Secondary/IPlayerInfo.h"

namespace Tamsel::Brovan::Game::Cases {

// Offered for trying cases out; not bound.
class DummyPlayerInfo : public Brovan::Cases::IPlayerInfo {
public:
    int GetCurrentPrestige() const override { return 2; }
};

} // namespace Tamsel::Brovan::Game::Cases
