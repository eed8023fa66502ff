#pragma once

namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game {

class BrovanGamePersistentModel;

// What the save root's version means once a load has ended: 2 is the current form; 1 makes the zones
// recalculate their tiers (BrovanZoneSaveDataService); 0 is an older game's save, which this game does not
// continue: a new game begins, still marked 0 so that the offline step shows the new-version popup
// (INewVersionPopupService) instead of offline earnings. The next save writes version 2.
class BrovanSaveVersionRules {
public:
    // For the load step: replaces a root of version 0 in use by a new game of version 0. True when it did.
    static bool ApplyLoadedVersion(Save::ISaveService& saveService);
    // For the offline step: the new-version popup is due instead of offline earnings.
    static bool ShowsNewVersionPopup(const BrovanGamePersistentModel& root);
};

} // namespace Tamsel::Brovan::Game
