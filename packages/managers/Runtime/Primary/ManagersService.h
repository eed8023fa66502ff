#pragma once

#include "packages/managers/Runtime/Primary/IManagerService.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Managers {

class IManagerStaticModelsService;
class IManagerView;
class IManagersServiceEventListener;

// The hired ("unlocked") managers: their ids in the order of hiring, and the scene's view of each manager by
// id. The views belong to the scene's managers view, which may let them go first: they are held weakly.
class ManagersService : public IManagerService {
public:
    // The manager types (the rows' `type`).
    static constexpr const char* PROFITS_TYPE = "Profits";
    static constexpr const char* CAPACITY_TYPE = "Capacity";
    static constexpr const char* SEASON_POINTS_TYPE = "SeasonPoints";
    static constexpr const char* OFFLINE_TYPE = "Offline";
    static constexpr const char* CLUE_SPEED = "ClueSpeed";
    static constexpr const char* CLUE_PROFITS = "ClueProfits";
    static constexpr const char* CASE_PROFITS = "CaseProfits";
    // Holding the manager of this id is the no-ads perk; "NO_ADS" is its type too.
    static constexpr const char* NO_ADS_MANAGER = "NO_ADS";

    // Once, before use. Without a save service a hire saves nothing; without a listener nobody is told.
    void InjectDependencies(const IManagerStaticModelsService& staticModelService, Save::ISaveService* saveService,
                            IManagersServiceEventListener* listener);

    void Initialize() override;
    void InitializeScene(IManagersView& managersView) override;
    void Dispose() override;
    void Load(const ManagerServicePersistentModel& persistentModel) override;
    ManagerServicePersistentModel Save() const override;
    void HireManager(const std::string& managerId) override;
    void FireManager(const std::string& managerId) override;
    float GetUnlockedManagerBonusByType(const std::string& type) const override;
    int GetUnlockedManagerCountByType(const std::string& type) const override;
    float GetManagerMaxBonusByType(const std::string& type) const override;
    bool HasManager(const std::string& managerId) const override;

    int TotalManagerHired() const { return static_cast<int>(_unlockedManagers.size()); }

private:
    // The view of that id while the scene has it.
    std::shared_ptr<IManagerView> ViewOf(const std::string& managerId) const;
    // Whether the held id's row is of that type (an id without a row is of none).
    bool IsOfType(const std::string& managerId, const std::string& type, float* value) const;

    const IManagerStaticModelsService* staticModels = nullptr;
    Save::ISaveService* saveService = nullptr;
    IManagersServiceEventListener* listener = nullptr;
    std::vector<std::string> _unlockedManagers;
    std::map<std::string, std::weak_ptr<IManagerView>> _managerViews;
};

} // namespace Tamsel::Managers
