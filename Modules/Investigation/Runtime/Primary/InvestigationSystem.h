/*
 * Declares the container-backed registry that owns the investigation controllers and answers for
 * them by id, by filter or as a whole. Before Initialize, and again after Dispose, it is empty:
 * lookups give null and ticks do nothing. The pointers it returns stay its own.
 */
#pragma once

#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Platform/Reactive/Subscription.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Investigation {

struct InvestigationPorts;

// The registry of investigations, one controller per row of the game data, kept in row order.
class InvestigationSystem : public IInvestigationSystem {
public:
    // The ports and the profile are looked up at Initialize (the game binds them after the module).
    explicit InvestigationSystem(Platform::DI::DiContainer& container);
    // Defined in the .cpp, where the ports and the controller are complete types, as their
    // unique_ptr members need for deletion.
    ~InvestigationSystem() override;

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    InvestigationSystemPersistentModel GeneratePersistentData() const override;
    void LoadPersistentData(const InvestigationSystemPersistentModel* record) override;
    InvestigationController* IsAnyInvestigationInProgress() const override;
    bool IsInvestigationUnlocked(const std::string& id) const override;
    InvestigationController* Find(const std::string& id) const override;
    InvestigationController* FindFirst(const Filter& filter) const override;
    std::vector<InvestigationController*> FindAll(const Filter& filter) const override;
    const std::vector<std::unique_ptr<InvestigationController>>& Investigations() const override {
        return investigations;
    }

private:
    void Add(std::unique_ptr<InvestigationController> controller);
    void ResolveHierarchy();
    void SubscribeToInvestigators();

    Platform::DI::DiContainer& container;
    // Null until Initialize.
    std::unique_ptr<InvestigationPorts> ports;
    std::vector<std::unique_ptr<InvestigationController>> investigations;
    // The position of each id in investigations. Entries are never removed singly and a duplicate
    // is replaced in place, so positions hold until both are cleared.
    std::unordered_map<std::string, std::size_t> indexById;
    Platform::Reactive::Subscription investigatorsSubscription;
};

} // namespace Tamsel::Brovan::Investigation
