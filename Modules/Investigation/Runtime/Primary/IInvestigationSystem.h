#pragma once

#include "Modules/Investigation/Runtime/Primary/InvestigationSystemPersistentModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Investigation {

class InvestigationController;

// The game's research tree: every walk over it goes in the order of the rows.
class IInvestigationSystem {
public:
    using Filter = std::function<bool(const InvestigationController&)>;

    virtual ~IInvestigationSystem() = default;
    // Builds the registry from the rows, resolves the parents and subscribes to the investigators count.
    virtual void Initialize() = 0;
    // Disposes every investigation, empties the registry and ends the investigators subscription.
    virtual void Dispose() = 0;
    // Ticks every investigation with the same delta, in seconds.
    virtual void Tick(float deltaTime) = 0;
    // One record per investigation, locked ones included.
    virtual InvestigationSystemPersistentModel GeneratePersistentData() const = 0;
    // Restores the investigations the record names; nothing without a record. Raises nothing, grants nothing.
    virtual void LoadPersistentData(const InvestigationSystemPersistentModel* record) = 0;
    // The first investigation in progress, or null.
    virtual InvestigationController* IsAnyInvestigationInProgress() const = 0;
    // False for an id that names no investigation.
    virtual bool IsInvestigationUnlocked(const std::string& id) const = 0;
    virtual InvestigationController* Find(const std::string& id) const = 0;
    virtual InvestigationController* FindFirst(const Filter& filter) const = 0;
    virtual std::vector<InvestigationController*> FindAll(const Filter& filter) const = 0;
    virtual const std::vector<std::unique_ptr<InvestigationController>>& Investigations() const = 0;
};

} // namespace Tamsel::Brovan::Investigation
