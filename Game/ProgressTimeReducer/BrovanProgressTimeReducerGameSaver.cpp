/*
 * Hands the progress time reducer's save requests to the game's saver, passing the force flag on
 * unchanged and deciding nothing about when to save.
 */
#include "Game/ProgressTimeReducer/BrovanProgressTimeReducerGameSaver.h"

#include "Game/Save/Ports/IGameSaver.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::ProgressTimeReducer {

BrovanProgressTimeReducerGameSaver::BrovanProgressTimeReducerGameSaver(Platform::DI::DiContainer& container)
    : BrovanProgressTimeReducerGameSaver(container.Resolve<IGameSaver>()) {}

void BrovanProgressTimeReducerGameSaver::SaveGame(bool forceSave) { saver.SaveGame(forceSave); }

} // namespace Tamsel::Brovan::Game::ProgressTimeReducer
