#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"

namespace Tamsel::Brovan::Game::Zones {

// The model of an office's rows: the game zone's, so that an office zone can tell its rows apart.
class OfficeRoomModel : public Brovan::Zones::BrovanZoneModel {
public:
    using BrovanZoneModel::BrovanZoneModel;
};

} // namespace Tamsel::Brovan::Game::Zones
