#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::ProgressTimeReducer {

// After a video on a wait: its cooldown starts, and the game is saved.
class IAdsCooldownService {
public:
    virtual ~IAdsCooldownService() = default;
    virtual void StartCooldown(const std::string& progressId, std::int32_t maxProgressTime) = 0;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
