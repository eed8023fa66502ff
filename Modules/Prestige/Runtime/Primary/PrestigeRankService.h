/*
 * Finds the rank row that holds the player's prestige and the row one level above it, taking the
 * prestige from one collaborator and the rows from the other. The level is read out of the row's
 * id, not from a field of its own.
 */
#pragma once

#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"

#include <cstdint>
#include <optional>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Prestige {

class IPrestigeRankStaticModelProvider;
class IPrestigeService;

class PrestigeRankService : public IPrestigeRankProvider {
public:
    // Both collaborators are kept by reference, so they must outlive the service.
    PrestigeRankService(const IPrestigeService& prestige, const IPrestigeRankStaticModelProvider& rows)
        : prestige(prestige), rows(rows) {}
    explicit PrestigeRankService(Platform::DI::DiContainer& container);

    std::shared_ptr<PrestigeRankStaticModel> GetCurrentPrestigeRankStaticModel() const override;
    std::shared_ptr<PrestigeRankStaticModel> GetNextPrestigeRankStaticModel() const override;
    // The level after the id's last "_"; none when that is not a whole number.
    static std::optional<std::int32_t> GetCurrentLevel(const PrestigeRankStaticModel& row);

private:
    const IPrestigeService& prestige;
    const IPrestigeRankStaticModelProvider& rows;
};

} // namespace Tamsel::Brovan::Prestige
