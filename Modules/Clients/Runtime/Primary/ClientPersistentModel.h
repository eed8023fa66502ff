#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeoplePersistentModel.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Clients {

// A client's save record. The integer type is the older form (TRAFFIC 0, DIVORCE 1, HACKING 2): written as 0,
// read only when the text is empty.
struct ClientPersistentModel : People::BrovanPeoplePersistentModel {
    std::int32_t procedureType = 0;
    std::string procedureTypeString;
    bool beingProcessed = false;

    static void Describe(Json::Members<ClientPersistentModel>& m) {
        m.Base<People::BrovanPeoplePersistentModel>();
        m("procedureType", &ClientPersistentModel::procedureType);
        m("procedureTypeString", &ClientPersistentModel::procedureTypeString);
        m("beingProcessed", &ClientPersistentModel::beingProcessed);
    }
};

} // namespace Tamsel::Brovan::Clients
