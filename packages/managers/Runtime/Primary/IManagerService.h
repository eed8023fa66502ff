#pragma once

#include "packages/managers/Runtime/Primary/ManagerServicePersistentModel.h"

#include <string>

namespace Tamsel::Managers {

class IManagersView;

// The hired managers: their ids, saved with the game, their persons in the city, and the sums of their bonus
// values by type. A held id whose row is gone from the game data counts in no sum and no count.
class IManagerService {
public:
    virtual ~IManagerService() = default;
    // No manager held and no view known.
    virtual void Initialize() = 0;
    // Learns the scene's views by id and shows each as its manager is held or not.
    virtual void InitializeScene(IManagersView& managersView) = 0;
    // Forgets the held managers and shows every view still there locked.
    virtual void Dispose() = 0;
    // The held ids become the record's.
    virtual void Load(const ManagerServicePersistentModel& persistentModel) = 0;
    virtual ManagerServicePersistentModel Save() const = 0;
    // Holds the manager of that row, shows its view, tells the listener and saves the game; a manager without a
    // row, or held already, changes nothing.
    virtual void HireManager(const std::string& managerId) = 0;
    // Lets the held manager go, hides its view and tells the listener; it does not save.
    virtual void FireManager(const std::string& managerId) = 0;
    // The sum of the values of the held managers of that type.
    virtual float GetUnlockedManagerBonusByType(const std::string& type) const = 0;
    virtual int GetUnlockedManagerCountByType(const std::string& type) const = 0;
    // The sum of the values of every manager of that type, held or not.
    virtual float GetManagerMaxBonusByType(const std::string& type) const = 0;
    virtual bool HasManager(const std::string& managerId) const = 0;
};

} // namespace Tamsel::Managers
