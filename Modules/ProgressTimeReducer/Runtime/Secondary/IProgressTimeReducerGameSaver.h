#pragma once

namespace Tamsel::Brovan::ProgressTimeReducer {

// Saves the game after a cooldown started (the game's port).
class IProgressTimeReducerGameSaver {
public:
    virtual ~IProgressTimeReducerGameSaver() = default;
    virtual void SaveGame(bool forceSave) = 0;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
