#pragma once

#include "Core/Game/Base/Model/Dynamic/SaleDynamicModel.h"
#include "Core/Game/Base/Model/Static/InAppStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::Base::System {

// A timed sale of the rule framework, bound to its record; the sales store links it to the in-app row it
// sells.
class ISale {
public:
    virtual ~ISale() = default;
    virtual void AssociateWith(std::shared_ptr<Model::SaleDynamicModel> record) = 0;
    virtual const std::shared_ptr<Model::SaleDynamicModel>& Data() const = 0;
    // The id of the in-app row of the record (empty without a record).
    virtual std::string InAppId() const = 0;
    virtual const std::shared_ptr<Model::InAppStaticModel>& InApp() const = 0;
    virtual void SetInApp(std::shared_ptr<Model::InAppStaticModel> row) = 0;
};

} // namespace Tamsel::Core::Game::Base::System
