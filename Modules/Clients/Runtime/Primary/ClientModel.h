#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"

#include <string>

namespace Tamsel::Brovan::Clients {

// A client: the procedure type it came for, and whether an office is serving it.
class ClientModel : public People::BrovanPeopleModel {
public:
    using BrovanPeopleModel::BrovanPeopleModel;

    std::string procedureType;
    bool beingProcessed = false;
};

} // namespace Tamsel::Brovan::Clients
