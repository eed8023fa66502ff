#pragma once

#include "Game/Away/Ports/IMarketingSimulation.h"
#include "Game/Save/Records/MarketingCampaignModel.h"
#include "Game/Save/Records/MarketingSystemPersistentModel.h"
#include "Modules/Clients/Runtime/Primary/IMarketingSystem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}
namespace Tamsel::Brovan::Clients {
class IClientsSystem;
}
namespace Tamsel::Brovan::Procedures {
class IProcedureTypesProvider;
}

namespace Tamsel::Brovan::Game::Marketing {

class IMarketingCampaignDurationProvider;
class IMarketingCampaignPricingService;
class IMarketingClientCreationProvider;
class IMarketingEventsListener;
class IMarketingStaticModelProvider;
class IMarketingUnlockedService;

// The source of clients: a timer that brings one client at a time of a procedure type drawn by weight, and the
// one campaign that raises its type's weight while it runs.
class MarketingSystem : public Clients::IMarketingSystem, public Away::IMarketingSimulation {
public:
    struct Collaborators {
        Clients::IClientsSystem& clients;
        const IMarketingUnlockedService& unlocked;
        const IMarketingCampaignDurationProvider& durations;
        const IMarketingStaticModelProvider& rows;
        IMarketingCampaignPricingService& pricing;
        const IMarketingClientCreationProvider& creation;
        IMarketingEventsListener& events;
        const Procedures::IProcedureTypesProvider& types;
        Platform::Engine::Random& random;
    };

    explicit MarketingSystem(Collaborators collaborators) : c(collaborators) {}
    explicit MarketingSystem(Platform::DI::DiContainer& container);

    void Initialize() override;
    // At most one client a frame; the overshoot is dropped. Then the campaign counts down.
    void Tick(float deltaTime) override;
    // The time away counts the campaign down; no client comes meanwhile.
    void SimulationTick(float deltaTime) override;
    void CampaignTick(float deltaTime);
    void Dispose() override;

    // Nothing happens while the campaign is locked or the money is short. A running campaign is replaced
    // without an end or a cancel.
    void CreateCampaign(const std::string& procedureType, std::int32_t aggressiveness);
    // Also when none runs.
    void CancelActiveCampaign();
    // Cancels the running campaign when its type is no longer in play.
    void CheckCancelActiveCampaign();

    bool IsMarketingCampaignUnlocked(const std::string& procedureType) const;
    std::int32_t GetStartCampaignCost(const std::string& procedureType, std::int32_t aggressiveness) const;
    float GetCampaignDuration(const std::string& procedureType, std::int32_t aggressiveness) const;
    // The campaign's weight bonus over the type's base weight; 0 without a row, a base weight or that bonus.
    float GetCampaignImprovement(const std::string& procedureType, std::int32_t aggressiveness) const;

    void CreateClient(const std::string& procedureType, std::int32_t amount);

    // Each type in play with its weight: 0 while its investigation is locked, never below 0.
    std::vector<std::pair<std::string, std::int32_t>> GetProcedureWeights() const;
    // The type whose running total of weights first reaches the roll; "TRAFFIC" when none does.
    static std::string PickProcedureType(const std::vector<std::pair<std::string, std::int32_t>>& weights,
                                         std::int64_t roll);
    std::string GetProcedureTypeForNewClient() const;

    bool IsCampaignActive() const { return activeCampaign.has_value(); }
    const std::optional<MarketingCampaignModel>& ActiveCampaign() const { return activeCampaign; }
    float TimeLeftForClientCreation() const { return timeLeftForClientCreation; }

    MarketingSystemPersistentModel GeneratePersistentData() const;
    void LoadPersistentData(const MarketingSystemPersistentModel* record);

private:
    std::int32_t CampaignBonus(const std::string& procedureType) const;

    Collaborators c;
    float timeLeftForClientCreation = 0.0f;
    std::optional<MarketingCampaignModel> activeCampaign;
};

} // namespace Tamsel::Brovan::Game::Marketing
