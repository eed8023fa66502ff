/*
 * Connects the progress time reducer module's saving interface to the game's own saver, so the
 * module can ask for a save without knowing the game's classes.
 */
#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Secondary/IProgressTimeReducerGameSaver.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game {
class IGameSaver;
}

namespace Tamsel::Brovan::Game::ProgressTimeReducer {

// The game root's save.
class BrovanProgressTimeReducerGameSaver : public Brovan::ProgressTimeReducer::IProgressTimeReducerGameSaver {
public:
    explicit BrovanProgressTimeReducerGameSaver(IGameSaver& saver) : saver(saver) {}
    explicit BrovanProgressTimeReducerGameSaver(Platform::DI::DiContainer& container);

    void SaveGame(bool forceSave) override;

private:
    // Held by reference, so the saver must outlive this adapter.
    IGameSaver& saver;
};

} // namespace Tamsel::Brovan::Game::ProgressTimeReducer
