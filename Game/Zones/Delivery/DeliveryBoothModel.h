#pragma once

#include "Game/Zones/Delivery/eDocumentsToRetrieve.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"

#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Brovan::Game::Zones {

// A delivery booth's model: the game zone's and the filter of the documents its worker fetches.
class DeliveryBoothModel : public Brovan::Zones::BrovanZoneModel {
public:
    DeliveryBoothModel(std::string id, std::shared_ptr<const Brovan::Zones::BrovanZoneStaticModel> row)
        : BrovanZoneModel(std::move(id), std::move(row)) {}

    eDocumentsToRetrieve documentsToRetrieve = eDocumentsToRetrieve::ALL;
};

} // namespace Tamsel::Brovan::Game::Zones
