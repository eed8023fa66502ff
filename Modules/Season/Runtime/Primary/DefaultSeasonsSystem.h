#pragma once

#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"

namespace Tamsel::Brovan::Season {

// Stand-in until the seasons land: there is no season.
class DefaultSeasonsSystem : public ISeasonsSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    bool HasSeason() const override { return false; }
    bool IsSeasonActive() const override { return false; }
    bool IsPostSeasonActive() const override { return false; }
    SeasonController* CurrentSeason() const override { return nullptr; }
};

} // namespace Tamsel::Brovan::Season
