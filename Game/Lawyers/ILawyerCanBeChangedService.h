#pragma once

namespace Tamsel::Brovan::Game::Lawyers {

// Whether a lawyer may be exchanged for another; bound, asked by nothing in the game.
class ILawyerCanBeChangedService {
public:
    virtual ~ILawyerCanBeChangedService() = default;
    virtual bool CanLawyerBeChanged() const = 0;
};

} // namespace Tamsel::Brovan::Game::Lawyers
