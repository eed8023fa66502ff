/*
 * Keeps the ids of the hired managers in hiring order and shows each manager's view as unlocked or
 * locked to match. Hiring and firing look up the row, change the list and then tell the view, the
 * listener and, for a hire, the save service. Bonus sums are worked out from the list and the rows
 * at each call, so no total has to be kept in step. Load changes the ids and no view, so it
 * belongs before InitializeScene, which brings the views up to date.
 */
#include "packages/managers/Runtime/Primary/ManagersService.h"

#include "packages/managers/Runtime/Secondary/IManagerStaticModelsService.h"
#include "packages/managers/Runtime/Secondary/IManagerView.h"
#include "packages/managers/Runtime/Secondary/IManagersServiceEventListener.h"
#include "packages/managers/Runtime/Secondary/IManagersView.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"

#include <algorithm>

namespace Tamsel::Managers {

// The row service is kept by address and has to outlive this object. The save service and the
// listener may be null; they are tested before use.
void ManagersService::InjectDependencies(const IManagerStaticModelsService& staticModelService,
                                         Save::ISaveService* saveService, IManagersServiceEventListener* listener) {
    staticModels = &staticModelService;
    this->saveService = saveService;
    this->listener = listener;
}

void ManagersService::Initialize() {
    _unlockedManagers.clear();
    _managerViews.clear();
}

void ManagersService::InitializeScene(IManagersView& managersView) {
    // If two views give the same id, the later one replaces the earlier, which is then no longer
    // updated.
    for (const std::shared_ptr<IManagerView>& view : managersView.GetManagerViews())
        if (view) _managerViews[view->GetId()] = view;
    // Views are held weakly, so the scene may destroy them at any time; those already gone are
    // skipped.
    for (const auto& [id, held] : _managerViews) {
        const std::shared_ptr<IManagerView> view = held.lock();
        if (!view) continue;
        if (HasManager(id))
            view->ShowUnlocked();
        else
            view->ShowLocked();
    }
}

void ManagersService::Dispose() {
    _unlockedManagers.clear();
    for (const auto& [id, held] : _managerViews)
        if (const std::shared_ptr<IManagerView> view = held.lock()) view->ShowLocked();
    _managerViews.clear();
}

void ManagersService::Load(const ManagerServicePersistentModel& persistentModel) {
    // A hire never holds an id twice, so a stored list that does (a file edited or damaged) counts each once.
    _unlockedManagers.clear();
    // HasManager sees the ids added so far: "a", "b", "a" becomes "a", "b", in the order of first
    // appearance.
    for (const std::string& id : persistentModel.unlockedManagers)
        if (!HasManager(id)) _unlockedManagers.push_back(id);
}

ManagerServicePersistentModel ManagersService::Save() const { return {_unlockedManagers}; }

void ManagersService::HireManager(const std::string& managerId) {
    const std::shared_ptr<ManagerStaticModel> row =
        staticModels ? staticModels->FindManagerStaticModel(managerId) : nullptr;
    if (!row || HasManager(row->id)) return;
    // The id is added before anyone is told, so a listener that asks for a sum or count already
    // gets the new manager in it.
    _unlockedManagers.push_back(row->id);
    if (const std::shared_ptr<IManagerView> view = ViewOf(row->id)) view->ShowUnlocked();
    if (listener) listener->OnManagerHired();
    if (saveService) saveService->Save(nullptr);
}

void ManagersService::FireManager(const std::string& managerId) {
    const std::shared_ptr<ManagerStaticModel> row =
        staticModels ? staticModels->FindManagerStaticModel(managerId) : nullptr;
    if (!row) return;
    const auto held = std::find(_unlockedManagers.begin(), _unlockedManagers.end(), row->id);
    if (held == _unlockedManagers.end()) return;
    // Removed before the view and the listener are told, for the same reason as in HireManager;
    // the others keep their order.
    _unlockedManagers.erase(held);
    if (const std::shared_ptr<IManagerView> view = ViewOf(row->id)) view->ShowLocked();
    if (listener) listener->OnManagerFired();
}

// False also for an id without a row. The value is written only on true, and null may be passed
// when just the type matters.
bool ManagersService::IsOfType(const std::string& managerId, const std::string& type, float* value) const {
    const std::shared_ptr<ManagerStaticModel> row =
        staticModels ? staticModels->FindManagerStaticModel(managerId) : nullptr;
    if (!row || row->type != type) return false;
    if (value) *value = row->value;
    return true;
}

// Held managers of the type with values 0.25 and 0.5 give 0.75; one of another type adds nothing,
// and with none the sum is 0.
float ManagersService::GetUnlockedManagerBonusByType(const std::string& type) const {
    float sum = 0.0f;
    for (const std::string& id : _unlockedManagers) {
        float value = 0.0f;
        if (IsOfType(id, type, &value)) sum += value;
    }
    return sum;
}

int ManagersService::GetUnlockedManagerCountByType(const std::string& type) const {
    return static_cast<int>(std::count_if(_unlockedManagers.begin(), _unlockedManagers.end(),
                                          [&](const std::string& id) { return IsOfType(id, type, nullptr); }));
}

// Goes through the rows, not the held ids, so hiring and firing leave it unchanged.
float ManagersService::GetManagerMaxBonusByType(const std::string& type) const {
    float sum = 0.0f;
    if (!staticModels) return sum;
    for (const auto& [id, row] : staticModels->GetManagerStaticModels())
        if (row && row->type == type) sum += row->value;
    return sum;
}

bool ManagersService::HasManager(const std::string& managerId) const {
    return std::find(_unlockedManagers.begin(), _unlockedManagers.end(), managerId) != _unlockedManagers.end();
}

// Null both for an id without a view and for a view already destroyed. The caller holds the
// returned pointer while it uses the view, which keeps it alive that long.
std::shared_ptr<IManagerView> ManagersService::ViewOf(const std::string& managerId) const {
    const auto it = _managerViews.find(managerId);
    return it == _managerViews.end() ? nullptr : it->second.lock();
}

} // namespace Tamsel::Managers
