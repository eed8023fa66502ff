#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Platform/DI/DiContainer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace Tamsel::Brovan::Zones {

// The zone kinds by the row's controllerType, compared exactly: the model class a kind's rows get and the
// controller class a kind's zones get, with the model class that controller requires (that class or one
// derived from it). A controller type that names no kind makes a plain game zone. Each kind's installer
// adds its own.
class BrovanZoneKinds {
public:
    using ModelMaker = std::function<std::unique_ptr<BrovanZoneModel>(const std::string&,
                                                                      std::shared_ptr<const BrovanZoneStaticModel>)>;
    struct ControllerKind {
        std::function<bool(const BrovanZoneModel&)> acceptsModel;
        std::function<std::unique_ptr<BrovanZoneController>(Platform::DI::DiContainer&,
                                                            std::unique_ptr<Tamsel::Zones::ZoneModel>)>
            make;
    };

    template <class Model>
    void AddModel(const std::string& controllerType) {
        models[controllerType] = [](const std::string& id, std::shared_ptr<const BrovanZoneStaticModel> row) {
            return std::unique_ptr<BrovanZoneModel>(std::make_unique<Model>(id, std::move(row)));
        };
    }

    template <class Controller, class RequiredModel = BrovanZoneModel>
    void AddController(const std::string& controllerType) {
        controllers[controllerType] = ControllerKind{
            [](const BrovanZoneModel& model) {
                if constexpr (std::is_same_v<RequiredModel, BrovanZoneModel>)
                    return true;
                else
                    return dynamic_cast<const RequiredModel*>(&model) != nullptr;
            },
            [](Platform::DI::DiContainer& container, std::unique_ptr<Tamsel::Zones::ZoneModel> model) {
                return std::unique_ptr<BrovanZoneController>(container.Instantiate<Controller>(std::move(model)));
            }};
    }

    // Null for a plain game model.
    const ModelMaker* FindModel(const std::string& controllerType) const {
        const auto found = models.find(controllerType);
        return found == models.end() ? nullptr : &found->second;
    }
    // Null for a plain game zone.
    const ControllerKind* FindController(const std::string& controllerType) const {
        const auto found = controllers.find(controllerType);
        return found == controllers.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, ModelMaker> models;
    std::map<std::string, ControllerKind> controllers;
};

} // namespace Tamsel::Brovan::Zones
