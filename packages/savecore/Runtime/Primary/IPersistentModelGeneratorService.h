#pragma once

#include <memory>

namespace Tamsel::Save {

// Supplied by the game: the save root of its state, and a fresh one for a new game.
template <class T>
class IPersistentModelGeneratorService {
public:
    virtual ~IPersistentModelGeneratorService() = default;

    // The root to save, filled from the game's state now (the game fills the save service's root in place).
    virtual std::shared_ptr<T> GeneratePersistentModel() = 0;
    virtual std::shared_ptr<T> CreateNewPersistentModel() = 0;
};

} // namespace Tamsel::Save
