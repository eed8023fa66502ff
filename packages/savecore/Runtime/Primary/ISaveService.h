#pragma once

#include "packages/savecore/Runtime/Primary/GamePersistentModelBase.h"

#include <memory>

namespace Tamsel::Save {

class ISaveDataEventListener;

// The player's save: an encrypted local file, a packed copy on the game server, and that copy in the storage
// bucket. Initialize first; then Load once, which must end before anything is saved.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    // A new root to play with, and the storage behind it.
    virtual void Initialize() = 0;
    // Drops the storage; outcomes still on their way are not reported.
    virtual void Dispose() = 0;
    // Reads the local file and, when the player profile says the server holds a newer save, the remote copy;
    // the root with the larger timestamp wins. The listener may be null.
    virtual void Load(ISaveDataEventListener* listener) = 0;
    // Builds the root from the game, writes the local file, and sends the remote copy when it is due.
    virtual void Save(ISaveDataEventListener* listener) = 0;
    // The same, sending the remote copy whatever the time since the last one.
    virtual void ForceSaveInRemote(ISaveDataEventListener* listener) = 0;
    // A new root in place of the one in use.
    virtual void ResetPersistentModel() = 0;

    // The root in use, or null when it is not a T1.
    template <class T1>
    std::shared_ptr<T1> GetPersistentModel() const {
        return std::dynamic_pointer_cast<T1>(PersistentModelBase());
    }
    // The root the last save was built from, or null.
    template <class T1>
    std::shared_ptr<T1> GetLastSerializedModel() const {
        return std::dynamic_pointer_cast<T1>(LastSerializedModelBase());
    }

    virtual std::shared_ptr<GamePersistentModelBase> PersistentModelBase() const = 0;
    virtual std::shared_ptr<GamePersistentModelBase> LastSerializedModelBase() const = 0;
};

} // namespace Tamsel::Save
