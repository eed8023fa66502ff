#pragma once

namespace Tamsel::Brovan::Game::Lawyers {

// The registry of the firm's lawyers, with the hiring draft.
class ILawyersSystem {
public:
    virtual ~ILawyersSystem() = default;
    // Initialises the lawyer attribute generator and the draft, and creates an empty lawyer registry.
    virtual void Initialize() = 0;
    // Ticks the draft.
    virtual void Tick(float deltaTime) = 0;
    // Disposes the draft, empties the registry, disposes the attribute generator.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Game::Lawyers
