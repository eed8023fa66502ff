/*
 * Builds a special case together with its client from a case id. The number is read from the id
 * first, then the case system makes the case, then the clients service makes the client, which is
 * dressed and spawned before both move into one controller. A step that fails logs the reason and
 * returns null, and whatever is already held is destroyed on the way out. Inject must run before
 * CreateSpecialCase, which works through the pointers it sets.
 */
#include "Game/Cases/BrovanCasesSystem.h"

#include "Game/Cases/Ports/ICaseClientsService.h"
#include "Modules/Cases/Runtime/Primary/CaseSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <charconv>

namespace Tamsel::Brovan::Game::Cases {

using Brovan::Cases::CaseControllerSpecial;

void BrovanCasesSystem::Inject(Platform::DI::DiContainer& c) {
    container = &c;
    caseSystem = &c.Resolve<Brovan::Cases::CaseSystem>();
    clients = &c.Resolve<ICaseClientsService>();
}

// For "SPC_01_A" the text after the first separator is "01_A", cut at the next separator to "01",
// which parses to 1. With no second separator, as in "SPC_12", the cut keeps the whole rest.
std::optional<std::int32_t> BrovanCasesSystem::GetVisualIdForSpecialClient(std::string_view staticId) {
    const std::size_t first = staticId.find(SEPARATOR_ID);
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view part = staticId.substr(first + 1);
    part = part.substr(0, part.find(SEPARATOR_ID));
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Refuses an empty part, a number too large for 32 bits, and leftover characters: "12x" parses
    // as 12 but stops before the end.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

std::unique_ptr<BrovanSpecialCaseController> BrovanCasesSystem::CreateSpecialCase(const std::string& staticId) {
    // Checked before anything is made, so that a refused id leaves no client in the world.
    const std::optional<std::int32_t> visual = GetVisualIdForSpecialClient(staticId);
    if (!visual) {
        Platform::Engine::Log::Error("#cases# the case id " + staticId + " carries no special client's number");
        return nullptr;
    }
    std::unique_ptr<Brovan::Cases::CaseController> made = caseSystem->CreateCase(staticId);
    auto* special = dynamic_cast<CaseControllerSpecial*>(made.get());
    if (!special) {
        Platform::Engine::Log::Error("#cases# no special case could be made of " + staticId);
        return nullptr;
    }
    // The cast above left ownership with made, so a case of another type is still destroyed on
    // return; only here does it pass to a pointer of the special type.
    std::unique_ptr<CaseControllerSpecial> specialCase(static_cast<CaseControllerSpecial*>(made.release()));

    std::unique_ptr<ICaseClient> client = clients->CreateController(std::string(SPECIAL_CLIENT_ID));
    if (!client) {
        Platform::Engine::Log::Error("#cases# the special client of " + staticId + " could not be made");
        return nullptr;
    }
    // One number serves as both visual and name, and it must be set before the spawn that shows
    // it.
    client->AssignSpecificVisualAndName(*visual, *visual);
    client->SpawnInWorld();

    auto controller = std::make_unique<BrovanSpecialCaseController>(std::move(specialCase), std::move(client));
    container->Inject(*controller);
    return controller;
}

} // namespace Tamsel::Brovan::Game::Cases
