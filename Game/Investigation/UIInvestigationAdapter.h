#pragma once

#include "Modules/Investigation/Runtime/Primary/eInvestigationType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Sprite;
}
namespace Tamsel::Brovan::Investigation {
class IInvestigationSystem;
class InvestigationController;
} // namespace Tamsel::Brovan::Investigation

namespace Tamsel::Brovan::Game::Investigation {

// The investigation menus' facade: texts, times, progress, counts gated by the free investigators, starts,
// instant finishes for gems and time cut by videos. Keeps no state between calls but a pending instant finish.
class UIInvestigationAdapter {
public:
    using Investigation = Brovan::Investigation::InvestigationController;
    using eInvestigationType = Brovan::Investigation::eInvestigationType;

    explicit UIInvestigationAdapter(Platform::DI::DiContainer& container);

    // The investigators count is not tested here: the menus do.
    void StartInvestigation(Investigation& investigation);
    int GetInstantFinishGemCost(const Investigation& investigation) const;
    // Spends the gems the time left costs now; on success tells the analytics and finishes the investigation
    // unless its timer finished it meanwhile, then calls onFinish. A refusal changes nothing.
    void PurchaseInstantFinish(Investigation& investigation, std::function<void()> onFinish);
    // Any subtype without one; in registry order, whatever their state.
    std::vector<Investigation*> GetAvailableInvestigationsOfType(eInvestigationType type,
                                                                 const std::optional<std::string>& subType) const;
    std::string GetInvestigationName(const Investigation& investigation) const;
    std::string GetInvestigationDescription(const Investigation& investigation) const;
    std::shared_ptr<Platform::Engine::Sprite> GetInvestigationIcon(const Investigation& investigation) const;
    bool HasSecondaryIcon(const Investigation& investigation) const;
    std::shared_ptr<Platform::Engine::Sprite> GetInvestigationSecondaryIcon(const Investigation& investigation) const;
    std::string GetInvestigationTimeString(const Investigation& investigation) const;
    // While in progress the time left, rounded down to whole seconds.
    std::string GetInvestigationTimeLeftString(const Investigation& investigation) const;
    // 1 unlocked, the share done in progress (1 for a research time of 0), else 0.
    float GetInvestigationProgress(const Investigation& investigation) const;
    std::shared_ptr<Platform::Engine::Sprite> GetInvestigationTypeIcon(eInvestigationType type) const;
    static std::string GetInvestigationTypeNameKey(eInvestigationType type);
    std::string GetInvestigationRequirementShort(const Investigation& investigation) const;
    // The first parent id, in the row's order, whose investigation is not unlocked; ids naming none are skipped.
    Investigation* GetFirstParentLocked(const Investigation& investigation) const;
    // As the start asks it: false while a parent id names no investigation.
    bool AreParentsUnlocked(const Investigation& investigation) const;
    Investigation* GetFirstInvestigationInProgress() const;
    int GetInvestigationsInProgress() const;
    bool AreFreeInvestigators() const;
    bool CanAffordAnyInvestigation() const;
    int GetAvailableInvestigations(eInvestigationType type) const;
    int GetAvailableInvestigations() const;
    // Ticks the investigation by what one video takes off its whole seconds left, when that is above 0.
    void ReduceInvestigationTime(Investigation& investigation);

private:
    int CountStartable(const std::function<bool(const Investigation&)>& filter) const;
    std::shared_ptr<Platform::Engine::Sprite> Sprite(const std::string& name) const;

    Platform::DI::DiContainer& container;
    Brovan::Investigation::IInvestigationSystem& investigations;
};

} // namespace Tamsel::Brovan::Game::Investigation
