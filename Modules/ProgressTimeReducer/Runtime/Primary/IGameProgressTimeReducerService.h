#pragma once

namespace Tamsel::Brovan::ProgressTimeReducer {

// Waits shortened by rewarded videos.
class IGameProgressTimeReducerService {
public:
    virtual ~IGameProgressTimeReducerService() = default;
    // Initialises the ad-based time reducer.
    virtual void Initialize() = 0;
    // Disposes it.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
