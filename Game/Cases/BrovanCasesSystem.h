#pragma once

#include "Game/Cases/BrovanSpecialCaseController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Cases {
class CaseSystem;
}

namespace Tamsel::Brovan::Game::Cases {

class ICaseClientsService;

// The one way a case of the game comes into being: the case, and the special client who brings it.
class BrovanCasesSystem {
public:
    static constexpr char SEPARATOR_ID = '_';
    static constexpr std::string_view SPECIAL_CLIENT_ID = "SPECIAL_CLIENT";

    void Inject(Platform::DI::DiContainer& container);

    // The case of that row with a client in the world whose visual and name are the number in the case id;
    // null (logged) when the id has no case or no such number, or the client cannot be made: no client is
    // left behind then.
    std::unique_ptr<BrovanSpecialCaseController> CreateSpecialCase(const std::string& staticId);
    // The decimal number between the id's first and second "_" (or after the first when there is no second).
    static std::optional<std::int32_t> GetVisualIdForSpecialClient(std::string_view staticId);

private:
    Platform::DI::DiContainer* container = nullptr;
    Brovan::Cases::CaseSystem* caseSystem = nullptr;
    ICaseClientsService* clients = nullptr;
};

} // namespace Tamsel::Brovan::Game::Cases
