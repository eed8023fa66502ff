#pragma once

#include "Game/Root/GameSystem.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <cstdint>
#include <string>

namespace Tamsel::Bench {

// The game as the runner composes and plays it: the demo city over the shipped data and settings, booted against
// the local game server into the game scene, with a fixed frame time of 1/60 s. People come in through the
// clients' registry, as marketing brings them, half for each office the demo city has.
struct ComposedGame {
    explicit ComposedGame(int clients = 0) : clients(clients) {
        // The boot and the play log a line for most of what they do; the figures are the output here.
        Platform::Engine::Log::SetEnabled(false);
        if (!play.Start() || !play.RunUntilInGame()) {
            error = play.error().empty() ? "the game did not start" : play.error();
            return;
        }
        game = play.game();
        root = play.world().FindObjectOfType<Brovan::Game::GameSystem>();
        auto* registry = game ? game->TryResolve<Brovan::Clients::IClientsSystem>() : nullptr;
        if (!root || !registry) {
            error = "the game scene has no game root or no clients' registry";
            return;
        }
        for (int i = 0; i < clients; ++i) registry->CreateClient(i % 2 == 0 ? "TRAFFIC" : "DIVORCE");
    }
    ~ComposedGame() { Platform::Engine::Log::SetEnabled(true); }
    ComposedGame(const ComposedGame&) = delete;
    ComposedGame& operator=(const ComposedGame&) = delete;

    bool ok() const { return error.empty(); }
    // Brings new clients in for those who have left since, so that as many as at the start are in the building.
    void Refill() {
        auto* registry = game ? game->TryResolve<Brovan::Clients::IClientsSystem>() : nullptr;
        if (!registry) return;
        for (std::int32_t i = registry->NumberOfClients(); i < clients; ++i)
            if (!registry->CreateClient(i % 2 == 0 ? "TRAFFIC" : "DIVORCE")) return;
    }
    // People of every kind in the building.
    std::int64_t People() const {
        auto* people = game ? game->TryResolve<People::IPeopleSystem>() : nullptr;
        return people ? static_cast<std::int64_t>(
                            people->Find([](const People::PeopleController&) { return true; }).size())
                      : 0;
    }

    int clients = 0;
    Brovan::Game::Testing::PlayTest play{{.trace = false}};
    Platform::DI::DiContainer* game = nullptr;
    Brovan::Game::GameSystem* root = nullptr;
    std::string error;
};

} // namespace Tamsel::Bench
