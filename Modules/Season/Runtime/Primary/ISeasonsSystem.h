#pragma once

namespace Tamsel::Brovan::Season {

class SeasonController;

// The season pass: the current season and its life.
class ISeasonsSystem {
public:
    virtual ~ISeasonsSystem() = default;
    virtual void Initialize() = 0;
    // Ticks the current season.
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // A current season exists.
    virtual bool HasSeason() const = 0;
    // The current season has started, is not finished and is not in its post-season.
    virtual bool IsSeasonActive() const = 0;
    // Started, not finished, and in its post-season.
    virtual bool IsPostSeasonActive() const = 0;
    // Null when there is none.
    virtual SeasonController* CurrentSeason() const = 0;
};

} // namespace Tamsel::Brovan::Season
