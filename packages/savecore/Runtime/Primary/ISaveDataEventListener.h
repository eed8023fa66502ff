#pragma once

namespace Tamsel::Save {

class GamePersistentModelBase;

// A caller's listener for one load or one save. A load ends with exactly one of the two load calls; a save
// with one call for the local file and, when a remote copy was due or forced, one for it.
class ISaveDataEventListener {
public:
    virtual ~ISaveDataEventListener() = default;

    // The root to play with.
    virtual void OnSaveDataLoadFinished(GamePersistentModelBase& saveModel) = 0;
    virtual void OnSaveDataLoadFailed() = 0;
    virtual void OnSaveDataSaveFinished() = 0;
    virtual void OnSaveDataSaveFailed() = 0;
};

} // namespace Tamsel::Save
