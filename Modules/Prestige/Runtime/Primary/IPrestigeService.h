#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Prestige {

// The firm's star count, cached as a whole prestige.
class IPrestigeService {
public:
    virtual ~IPrestigeService() = default;
    // -1 until the first refresh.
    virtual std::int32_t CurrentPrestige() const = 0;
    // Refreshes.
    virtual void Initialize() = 0;
    // The cached prestige becomes the whole stars held.
    virtual void RefreshPrestige() = 0;
    // One more star, heard, saved, and the prestige refreshed.
    virtual void AddStar() = 0;
    // The global bonus that holds the stars.
    virtual std::string BonusName() const = 0;
};

} // namespace Tamsel::Brovan::Prestige
