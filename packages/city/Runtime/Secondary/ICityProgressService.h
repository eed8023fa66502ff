#pragma once

namespace Tamsel::City {

// Which cities the player may use and unlock.
class ICityProgressService {
public:
    virtual ~ICityProgressService() = default;
    virtual bool IsCityUnlocked(int cityLevel) const = 0;
    virtual bool CanUnlockCity(int cityLevel) const = 0;
};

// Every city counts as unlocked, and none can be unlocked in play.
class CityProgressService : public ICityProgressService {
public:
    bool IsCityUnlocked(int) const override { return true; }
    bool CanUnlockCity(int) const override { return false; }
};

} // namespace Tamsel::City
