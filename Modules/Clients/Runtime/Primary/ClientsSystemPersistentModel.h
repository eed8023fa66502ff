#pragma once

#include "Modules/Clients/Runtime/Primary/ClientPersistentModel.h"

#include <vector>

namespace Tamsel::Brovan::Clients {

// The clients associated with a zone, in the registry's order.
struct ClientsSystemPersistentModel {
    std::vector<ClientPersistentModel> clients;

    static void Describe(Json::Members<ClientsSystemPersistentModel>& m) {
        m("clients", &ClientsSystemPersistentModel::clients, Json::Replace);
    }
};

} // namespace Tamsel::Brovan::Clients
