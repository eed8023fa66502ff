#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <vector>

namespace Tamsel::Brovan::Game {

// The clients associated with a zone. Stand-in until the people issue gives the record its own fields: only what the
// save's rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct ClientsSystemPersistentModel {
    struct Client {
        static void Describe(Json::Members<Client>&) {}
    };

    std::vector<Client> clients;

    static void Describe(Json::Members<ClientsSystemPersistentModel>& m) {
        m("clients", &ClientsSystemPersistentModel::clients);
    }
};

} // namespace Tamsel::Brovan::Game
