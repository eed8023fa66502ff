#pragma once

#include "Modules/Improvements/Runtime/Primary/ImprovementTierPersistentModel.h"

namespace Tamsel::Brovan::Zones {

// A zone's improvement tier in its save record, as the improvements keep it.
using ImprovementPersistentModel = Improvements::ImprovementPersistentModel;
using ImprovementTierPersistentModel = Improvements::ImprovementTierPersistentModel;

} // namespace Tamsel::Brovan::Zones
