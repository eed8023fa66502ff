/*
 * Plays a manager service and its view with nobody hired. The saved record goes in through Load
 * and comes back from Save unchanged, apart from the queries, which stay at zero or false whatever
 * it holds. Hiring and firing show up only in the trace.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "packages/managers/Runtime/Secondary/IManagersView.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// Holds the record it is given and no manager else: none is hired, every sum is 0.
struct RecordingManagers : RecordedLifeCycle<Tamsel::Managers::IManagerService> {
    using RecordedLifeCycle::RecordedLifeCycle;
    // The view passed in is not kept, and the entry doesn't name it.
    void InitializeScene(Tamsel::Managers::IManagersView&) override { Record("InitializeScene"); }
    // Replaces the whole record and leaves no entry, so a test checks loading through Save or the
    // field.
    void Load(const Tamsel::Managers::ManagerServicePersistentModel& persistentModel) override {
        record = persistentModel;
    }
    Tamsel::Managers::ManagerServicePersistentModel Save() const override { return record; }
    // HireManager("a") records "HireManager a", yet HasManager("a") is still false and the record
    // is untouched.
    void HireManager(const std::string& managerId) override { Record("HireManager " + managerId); }
    void FireManager(const std::string& managerId) override { Record("FireManager " + managerId); }
    float GetUnlockedManagerBonusByType(const std::string&) const override { return 0; }
    int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0; }
    bool HasManager(const std::string&) const override { return false; }

    Tamsel::Managers::ManagerServicePersistentModel record;
};

// Has no manager views to offer, so callers that walk them do nothing.
struct RecordingManagersView : RecordedLifeCycle<Tamsel::Managers::IManagersView> {
    using RecordedLifeCycle::RecordedLifeCycle;
    std::vector<std::shared_ptr<Tamsel::Managers::IManagerView>> GetManagerViews() const override { return {}; }
};

} // namespace Tamsel::Brovan::Game::Testing
