/*
 * Stores a zone's id and row, replacing a null row with a default one so the getters have
 * something to read.
 */
#include "packages/zones/Runtime/Primary/ZoneModel.h"

#include <utility>

namespace Tamsel::Zones {

ZoneModel::ZoneModel(std::string id, std::shared_ptr<const ZoneStaticModel> templateModel)
    : id(std::move(id)),
      templateModel(templateModel ? std::move(templateModel) : std::make_shared<const ZoneStaticModel>()) {}

} // namespace Tamsel::Zones
