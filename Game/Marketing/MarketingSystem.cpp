/*
 * Runs the single active marketing campaign and brings new clients to the firm. Each Tick counts
 * down to the next client, whose procedure type is drawn by weight, then counts down the campaign,
 * which raises the weight of its own type while it lasts. Starting a campaign goes through the
 * unlock check, the purchase and the duration, in that order, and then reports to the events
 * listener. Initialize has to run before the first Tick, as it sets the client timer. Only the
 * campaign is saved.
 */
#include "Game/Marketing/MarketingSystem.h"

#include "Game/Marketing/IMarketingCampaignDurationProvider.h"
#include "Game/Marketing/IMarketingCampaignPricingService.h"
#include "Game/Marketing/IMarketingClientCreationProvider.h"
#include "Game/Marketing/IMarketingEventsListener.h"
#include "Game/Marketing/IMarketingStaticModelProvider.h"
#include "Game/Marketing/IMarketingUnlockedService.h"
#include "Game/Model/Rows/MarketingStaticModel.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureConstants.h"
#include "Modules/Procedures/Runtime/Secondary/IProcedureTypesProvider.h"
#include "Platform/Common/Saturating.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/WeightedDraw.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Marketing {

using Platform::Engine::Log;

namespace {

using Weights = std::vector<std::pair<std::string, std::int32_t>>;

// Widened to 64 bits, the width in which the roll is passed.
std::int64_t WeightOf(const std::pair<std::string, std::int32_t>& entry) { return entry.second; }

// The value of a per-aggressiveness list; none past its end.
template <class T>
std::optional<T> At(const std::vector<T>& values, std::int32_t aggressiveness) {
    // A negative index is refused before the cast to an unsigned type.
    if (aggressiveness < 0 || static_cast<std::size_t>(aggressiveness) >= values.size()) return std::nullopt;
    return values[static_cast<std::size_t>(aggressiveness)];
}

} // namespace

MarketingSystem::MarketingSystem(Platform::DI::DiContainer& container)
    : MarketingSystem(Collaborators{
          container.Resolve<Clients::IClientsSystem>(), container.Resolve<IMarketingUnlockedService>(),
          container.Resolve<IMarketingCampaignDurationProvider>(), container.Resolve<IMarketingStaticModelProvider>(),
          container.Resolve<IMarketingCampaignPricingService>(), container.Resolve<IMarketingClientCreationProvider>(),
          container.Resolve<IMarketingEventsListener>(), container.Resolve<Procedures::IProcedureTypesProvider>(),
          container.Resolve<Platform::Engine::Random>()}) {}

void MarketingSystem::Initialize() { timeLeftForClientCreation = c.creation.GetSecondsBetweenClients(); }

void MarketingSystem::Tick(float deltaTime) {
    timeLeftForClientCreation -= deltaTime;
    if (timeLeftForClientCreation <= 0.0f) {
        CreateClient(GetProcedureTypeForNewClient(), 1);
        timeLeftForClientCreation = c.creation.GetSecondsBetweenClients();
    }
    // Runs after the draw, so a campaign that ends in this tick still counts for this tick's
    // client.
    CampaignTick(deltaTime);
}

// Simulated time only uses up the campaign; the client timer stands still and no clients are made.
void MarketingSystem::SimulationTick(float deltaTime) { CampaignTick(deltaTime); }

void MarketingSystem::CampaignTick(float deltaTime) {
    if (!activeCampaign) return;
    activeCampaign->timeLeft -= deltaTime;
    if (activeCampaign->timeLeft > 0.0f) return;
    // The campaign is copied and cleared before the report, so the listener already finds no
    // active campaign but still gets the data of the ended one.
    const MarketingCampaignModel ended = *activeCampaign;
    activeCampaign.reset();
    c.events.OnMarketingCampaignEnd(ended);
}

// Drops the campaign without reporting an end or a cancellation.
void MarketingSystem::Dispose() { activeCampaign.reset(); }

void MarketingSystem::CreateCampaign(const std::string& procedureType, std::int32_t aggressiveness) {
    // Both refusals come before any change, so a locked type or a failed purchase leaves the
    // running campaign in place. The unlock check must precede the purchase, or money would be
    // spent on a campaign that can't start.
    if (!IsMarketingCampaignUnlocked(procedureType)) return;
    if (!c.pricing.PurchaseCampaign(procedureType, aggressiveness)) return;
    const float duration = c.durations.GetDurationForCampaign(procedureType, aggressiveness);
    // Replaces a campaign that is still running, without an end or cancel event for it. The time
    // left starts at the full duration, and later bonus changes don't alter it.
    activeCampaign = MarketingCampaignModel{procedureType, aggressiveness, duration, duration};
    c.events.OnMarketingCampaignStart(*activeCampaign);
}

// The listener is told even when no campaign was active; CheckCancelActiveCampaign tests for one
// first.
void MarketingSystem::CancelActiveCampaign() {
    activeCampaign.reset();
    c.events.OnMarketingCampaignCancelled();
}

void MarketingSystem::CheckCancelActiveCampaign() {
    if (!activeCampaign) return;
    const auto types = c.types.GetProcedureTypes();
    // A campaign is cancelled once its type is no longer among the current procedure types, since
    // the draw wouldn't offer that type any more.
    if (std::find(types.begin(), types.end(), activeCampaign->procedureType) == types.end()) CancelActiveCampaign();
}

bool MarketingSystem::IsMarketingCampaignUnlocked(const std::string& procedureType) const {
    const auto row = c.rows.GetMarketingStaticModel(procedureType);
    // A type without a row counts as locked.
    return row && c.unlocked.IsMarketingCampaignUnlocked(*row);
}

std::int32_t MarketingSystem::GetStartCampaignCost(const std::string& procedureType,
                                                   std::int32_t aggressiveness) const {
    return c.pricing.GetPriceForCampaign(procedureType, aggressiveness);
}

float MarketingSystem::GetCampaignDuration(const std::string& procedureType, std::int32_t aggressiveness) const {
    return c.durations.GetDurationForCampaign(procedureType, aggressiveness);
}

float MarketingSystem::GetCampaignImprovement(const std::string& procedureType, std::int32_t aggressiveness) const {
    const auto row = c.rows.GetMarketingStaticModel(procedureType);
    // The base weight is the divisor, so a zero is answered with no improvement. A modifier of 50
    // on a base weight of 200 gives 0.25.
    if (!row || row->baseWeight == 0) return 0.0f;
    const auto modifier = At(row->aggressivenessModifiers, aggressiveness);
    return modifier ? static_cast<float>(*modifier) / static_cast<float>(row->baseWeight) : 0.0f;
}

void MarketingSystem::CreateClient(const std::string& procedureType, std::int32_t amount) {
    for (std::int32_t i = 0; i < amount; ++i) {
        if (c.clients.CreateClient(procedureType)) Log::Info("#Marketing# a client arrives for " + procedureType);
    }
}

// The weight that the active campaign adds to its own type; 0 for other types, without a row, or
// when the row has no modifier at that aggressiveness.
std::int32_t MarketingSystem::CampaignBonus(const std::string& procedureType) const {
    if (!activeCampaign || activeCampaign->procedureType != procedureType) return 0;
    const auto row = c.rows.GetMarketingStaticModel(procedureType);
    return row ? At(row->aggressivenessModifiers, activeCampaign->aggressivenes).value_or(0) : 0;
}

Weights MarketingSystem::GetProcedureWeights() const {
    Weights weights;
    for (const std::string& type : c.types.GetProcedureTypes()) {
        const auto row = c.rows.GetMarketingStaticModel(type);
        std::int32_t weight = 0;
        // A locked type or one without a row stays in the list with weight 0. Otherwise a base of
        // 100, a campaign bonus of 50 and a per-minute bonus of 2 make 152; the saturating sum
        // keeps large values from wrapping round.
        if (row && c.unlocked.IsProcedureUnlocked(*row))
            weight = Platform::SaturatingAdd(row->baseWeight, CampaignBonus(type),
                                             c.creation.GetClientsPerMinuteBonusWeight(type));
        // Negative modifiers can pull the sum below zero; it is raised to 0 so that no negative
        // weight enters the draw.
        weights.emplace_back(type, std::max(weight, 0));
    }
    return weights;
}

std::string MarketingSystem::PickProcedureType(const Weights& weights, std::int64_t roll) {
    const auto index = Platform::Engine::PickWeightedIndex(weights, WeightOf, roll);
    // When the draw yields no index, the first base procedure is used, so a client still has a
    // type.
    return index ? weights[*index].first : std::string(Procedures::ProcedureConstants::BASE_PROCEDURES[0]);
}

std::string MarketingSystem::GetProcedureTypeForNewClient() const {
    const Weights weights = GetProcedureWeights();
    // The roll and the pick use the same list, because a roll made for other weights could point
    // at the wrong type.
    return PickProcedureType(weights, Platform::Engine::RollWeighted(weights, WeightOf, c.random));
}

MarketingSystemPersistentModel MarketingSystem::GeneratePersistentData() const { return {activeCampaign}; }

// A restored campaign goes on with its saved time left and is neither paid for nor reported as
// started again. A null record, or one without a campaign, changes nothing.
void MarketingSystem::LoadPersistentData(const MarketingSystemPersistentModel* record) {
    if (record && record->persistentCampaign) activeCampaign = record->persistentCampaign;
}

} // namespace Tamsel::Brovan::Game::Marketing
