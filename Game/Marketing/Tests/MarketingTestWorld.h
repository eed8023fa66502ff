/*
 * Builds a complete marketing system in memory for tests. The fakes at the edges record what
 * reaches them or answer from fields a test can change, while the services between them and the
 * system are the real ones. A test changes a row, rank, bonus or unlock, calls the system, then
 * reads the recorded clients, events and spends.
 */
#pragma once

#include "Game/Bonuses/Tests/BonusesTestWorld.h"
#include "Game/Marketing/IMarketingEventsListener.h"
#include "Game/Marketing/IMarketingStaticModelProvider.h"
#include "Game/Marketing/MarketingCampaignDurationProvider.h"
#include "Game/Marketing/MarketingCampaignPricingService.h"
#include "Game/Marketing/MarketingClientCreationSpeedProvider.h"
#include "Game/Marketing/MarketingSystem.h"
#include "Game/Marketing/MarketingUnlockedService.h"
#include "Game/Model/Rows/MarketingStaticModel.h"
#include "Game/Procedures/ProcedureTypesProvider.h"
#include "Game/Settings/BalanceSettings.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/Currency/Runtime/Testing/FakeCurrencies.h"
#include "Modules/Investigation/Runtime/Testing/HeldRecordInvestigationSystem.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Platform/Engine/Random.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Marketing::Testing {

using Tamsel::Brovan::Game::MarketingCampaignModel;
using Tamsel::Brovan::Game::MarketingStaticModel;
using Tamsel::Brovan::Prestige::PrestigeRankStaticModel;

struct Clients : Tamsel::Brovan::Clients::IClientsSystem {
    void Initialize() override {}
    void Dispose() override {}
    // Records the type and hands back null, so there is no controller for a caller to work with.
    Tamsel::Brovan::Clients::ClientController* CreateClient(const std::string& type) override {
        arrived.push_back(type);
        return nullptr;
    }
    std::vector<std::string> arrived;
};

struct Rows : IMarketingStaticModelProvider {
    // Hands out the stored object itself, not a copy, so a test's change to a row shows at the
    // next lookup.
    std::shared_ptr<const MarketingStaticModel> GetMarketingStaticModel(const std::string& id) const override {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : it->second;
    }
    // The three entries of each list belong to levels 0, 1 and 2 and have to stay in step. An id
    // added twice keeps the later row.
    MarketingStaticModel& Add(const std::string& id, std::int32_t weight) {
        auto row = std::make_shared<MarketingStaticModel>();
        row->id = id;
        row->baseWeight = weight;
        row->aggressivenessModifiers = {5, 10, 20};
        row->baseCost = {100.0f, 250.0f, 500.0f};
        rows[id] = row;
        return *row;
    }
    std::map<std::string, std::shared_ptr<MarketingStaticModel>> rows;
};

struct Investigations : Tamsel::Brovan::Investigation::Testing::HeldRecordInvestigationSystem {
    // Starts with nothing unlocked. Rows from Add name no investigation, so they are open until a
    // test sets an id on them.
    bool IsInvestigationUnlocked(const std::string& id) const override { return unlocked.contains(id); }
    std::set<std::string> unlocked;
};

struct Ranks : Tamsel::Brovan::Prestige::IPrestigeRankProvider {
    // Runs after both pointers are set, so it fills the one object they share.
    Ranks() {
        rank->id = "RANK_1";
        rank->clientsPerMinute = 2.0f;
        rank->marketingMultiplier = 1.0f;
    }
    std::shared_ptr<PrestigeRankStaticModel> GetCurrentPrestigeRankStaticModel() const override { return current; }
    std::shared_ptr<PrestigeRankStaticModel> GetNextPrestigeRankStaticModel() const override { return nullptr; }
    std::shared_ptr<PrestigeRankStaticModel> rank = std::make_shared<PrestigeRankStaticModel>();
    // Has to be declared after rank, from which it is initialized. A test sets it to null to have
    // no rank; rank itself still holds the object.
    std::shared_ptr<PrestigeRankStaticModel> current = rank;
};

// Heard in order; `then` runs after each (the game's listener refreshes the menu).
struct Events : IMarketingEventsListener {
    void OnMarketingCampaignStart(const MarketingCampaignModel& c) override { Heard("start " + c.procedureType); }
    void OnMarketingCampaignEnd(const MarketingCampaignModel& c) override { Heard("end " + c.procedureType); }
    void OnMarketingCampaignCancelled() override { Heard("cancelled"); }
    void Heard(const std::string& event) {
        // Stored before the callback, which therefore finds the event already in the list.
        heard.push_back(event);
        if (then) then();
    }
    std::vector<std::string> heard;
    std::function<void()> then;
};

// Marketing as the game wires it over a firm of three procedure types (TRAFFIC 10, DIVORCE 0, HACKING 30) and a
// season's fourth (ELECTION 40, in play while the fake season says so): clients recorded as they arrive, rows in
// memory, one prestige rank, 1000 of money and a fixed draw.
struct MarketingTestWorld : Tamsel::Brovan::Game::Bonuses::Testing::BonusesTestWorld {
    // The system already exists when this body runs, but it holds the rows by reference and so
    // finds the ones added here.
    MarketingTestWorld() {
        rows.Add("TRAFFIC", 10);
        rows.Add("DIVORCE", 0);
        rows.Add("HACKING", 30);
        season.seasonType = "ELECTION";
        rows.Add("ELECTION", 40);
    }

    // Members are built in the order they are declared, and the later ones keep references to the
    // earlier: the fakes come first, then the services over them, then the system. Moving one
    // above something it uses would pass on a reference to an object not yet built.
    Clients clients;
    Rows rows;
    Investigations investigations;
    Ranks ranks;
    Events events;
    Tamsel::Brovan::Game::Settings::BalanceSettings balance;
    Tamsel::Brovan::Currency::Testing::Money money{1000.0};
    Tamsel::Brovan::Currency::Testing::Currencies currencies{money};
    Tamsel::Brovan::Season::Testing::FakeSeasonProceduresFeature season;
    Tamsel::Brovan::Game::Procedures::ProcedureTypesProvider types{season};
    Platform::Engine::Random random{11};
    MarketingUnlockedService unlocked{investigations};
    MarketingCampaignDurationProvider durations{balance, service};
    MarketingCampaignPricingService pricing{{rows, ranks, service, currencies}};
    MarketingClientCreationSpeedProvider creation{ranks, service};
    // Filled by position, so the order has to follow the fields of MarketingSystem::Collaborators.
    MarketingSystem marketing{{clients, unlocked, durations, rows, pricing, creation, events, types, random}};
};

} // namespace Tamsel::Brovan::Game::Marketing::Testing
