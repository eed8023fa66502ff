/*
 * Gives the framework's dynamic and static models final subclasses of their own for tests to bind.
 * Neither adds data: each inherits the constructors, describes its JSON through its base, and is
 * declared to the JSON layer by name as a subtype of its model interface.
 */
#pragma once

#include "Core/Game/Base/Model/Game/FrameworkDynamicModel.h"
#include "Core/Game/Base/Model/Game/FrameworkStaticModel.h"

namespace Tamsel::Core::Tests {

namespace BaseModel = Game::Base::Model;

// The framework's models over the framework's own rows and records, as a game would bind them.
using FrameworkDynamicModel = BaseModel::FrameworkDynamicModel;
using FrameworkStaticModel = BaseModel::FrameworkStaticModel;

class CatalogueDynamicModel final : public FrameworkDynamicModel {
public:
    using FrameworkDynamicModel::FrameworkDynamicModel;
    // The base's members are all there is to describe; a field added to this class would need its
    // own entry here.
    static void Describe(Json::Members<CatalogueDynamicModel>& m) { m.Base<FrameworkDynamicModel>(); }
};
BROVAN_JSON_IN_PLACE_SUBTYPE(CatalogueDynamicModel, "CatalogueDynamicModel", BaseModel::IGameDynamicModel);

class CatalogueStaticModel final : public FrameworkStaticModel {
public:
    using FrameworkStaticModel::FrameworkStaticModel;
    static void Describe(Json::Members<CatalogueStaticModel>& m) { m.Base<FrameworkStaticModel>(); }
};
BROVAN_JSON_IN_PLACE_SUBTYPE(CatalogueStaticModel, "CatalogueStaticModel", BaseModel::IGameStaticModel);

} // namespace Tamsel::Core::Tests
