/*
 * Decides what happens to a root of version 0 after a load: it is swapped for a new game that
 * keeps the 0 as a mark for the offline step.
 */
#include "Game/Save/BrovanSaveVersionRules.h"

#include "Game/Save/BrovanGamePersistentModel.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game {

bool BrovanSaveVersionRules::ApplyLoadedVersion(Save::ISaveService& saveService) {
    const std::shared_ptr<BrovanGamePersistentModel> loaded =
        saveService.GetPersistentModel<BrovanGamePersistentModel>();
    if (!loaded || loaded->version != 0) return false;
    Platform::Engine::Log::Warning("#Save# The save was made by an older game: a new game begins.");
    saveService.ResetPersistentModel();
    // Fetched again because the reset puts another root in use, and marking the old one would have
    // no effect. For example, version 0 is loaded, the new root starts at 2, and the next line
    // sets it back to 0.
    const std::shared_ptr<BrovanGamePersistentModel> fresh =
        saveService.GetPersistentModel<BrovanGamePersistentModel>();
    if (fresh) fresh->version = 0;
    return true;
}

bool BrovanSaveVersionRules::ShowsNewVersionPopup(const BrovanGamePersistentModel& root) { return root.version == 0; }

} // namespace Tamsel::Brovan::Game
