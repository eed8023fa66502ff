#pragma once

namespace Tamsel::Brovan::Managers {

// The hired managers' sums as the rules and menus read them: "held" is the sum of the values of the held managers
// of a type, "all" that of every manager row of the type. A percent is 100 times the value, an offline time whole
// hours in seconds.
class IManagerMultipliersService {
public:
    virtual ~IManagerMultipliersService() = default;
    // Held "ClueSpeed", "ClueProfits" and "CaseProfits"; no rule reads them.
    virtual float GetTotalClueSpeedMultiplier() const = 0;
    virtual float GetTotalClueProfitsMultiplier() const = 0;
    virtual float GetTotalCaseProfitsMultiplier() const = 0;
    // Held and all "Offline", in seconds; no rule reads them.
    virtual int GetTotalExtraOfflineTime() const = 0;
    virtual int GetMaxExtraOfflineTime() const = 0;
    // All "Profits", and its percent (the profits manager's offer).
    virtual float GetMaxProfitsMultiplier() const = 0;
    virtual int GetMaxProfitsPercent() const = 0;
    // Held "Profits": the global profits bonus while one is held, and its percent (the multiplier button).
    virtual float GetTotalProfitsMultiplier() const = 0;
    virtual int GetTotalProfitsPercent() const = 0;
    // Held "Capacity": the money capacity is multiplied by 1 plus it.
    virtual float GetTotalCapacityMultiplier() const = 0;
    // Held "SeasonPoints": season points are multiplied by the larger of it and 1.
    virtual float GetTotalSeasonPointsMultiplier() const = 0;
    // All "ClueProfits"; no rule reads it.
    virtual float GetMaxClueProfitsMultiplier() const = 0;
};

} // namespace Tamsel::Brovan::Managers
