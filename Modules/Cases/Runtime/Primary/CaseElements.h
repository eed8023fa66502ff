#pragma once

#include "Core/Game/Json/OrderedMap.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Cases {

// Clues by id, in the order they were added. The lawyer's and the prosecutor's maps of a case share their
// clue objects.
using CaseElements = Json::OrderedMap<std::string, std::shared_ptr<CaseElementModel>>;

} // namespace Tamsel::Brovan::Cases
