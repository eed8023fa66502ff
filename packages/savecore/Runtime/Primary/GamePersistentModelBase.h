#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>

namespace Tamsel::Save {

// The base of every save root.
class GamePersistentModelBase {
public:
    GamePersistentModelBase() = default;
    GamePersistentModelBase(const GamePersistentModelBase&) = default;
    GamePersistentModelBase& operator=(const GamePersistentModelBase&) = default;
    virtual ~GamePersistentModelBase() = default;

    // Server Unix seconds at which the root was last built for saving; 0 in a root that was never saved.
    std::int32_t timestamp = 0;

    // A root stored by a newer game than this one, which this game would lose fields of: never played, never
    // overwritten.
    virtual bool IsOfNewerGame() const { return false; }
    // A root of no version this game continues (an older game's, or a damaged one): never played, never
    // overwritten.
    virtual bool IsOfOlderGame() const { return false; }
    // Marks a new root as the game begun in place of an older game's save, which was kept aside.
    virtual void MarkAsBegunOverOlderGame() {}
    // The root's own version, for messages; 0 where the root has none.
    virtual int StoredVersion() const { return 0; }

    static void Describe(Json::Members<GamePersistentModelBase>& m) {
        m("timestamp", &GamePersistentModelBase::timestamp);
    }
};

} // namespace Tamsel::Save
