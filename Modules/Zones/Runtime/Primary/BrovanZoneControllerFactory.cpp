/*
 * Creates the controller for a zone's model: the controllerType in the model's row selects a kind,
 * the kind checks the model's class, and its maker builds the controller through the container. A
 * null model gives null without a log entry; a model of the wrong class is logged first.
 */
#include "Modules/Zones/Runtime/Primary/BrovanZoneControllerFactory.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneKinds.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Zones {

namespace {

void LogWrongModel(const std::string& controllerType) {
    Platform::Engine::Log::Error("Failed to create controller for zone with controllerType = " + controllerType +
                                 ". Model provided could not be casted correctly.");
}

} // namespace

BrovanZoneControllerFactory::BrovanZoneControllerFactory(Platform::DI::DiContainer& container)
    : BrovanZoneControllerFactory(container, container.Resolve<BrovanZoneKinds>()) {}

std::unique_ptr<Tamsel::Zones::ZoneController> BrovanZoneControllerFactory::Create(
    std::unique_ptr<Tamsel::Zones::ZoneModel> model) {
    if (!model) return nullptr;
    const auto* game = dynamic_cast<const BrovanZoneModel*>(model.get());
    if (!game) {
        // The model may still carry a game row, whose type is then logged; otherwise the logged
        // type is empty.
        const auto* row = dynamic_cast<const BrovanZoneStaticModel*>(&model->Template());
        LogWrongModel(row ? row->controllerType : std::string());
        return nullptr;
    }
    const std::string& controllerType = game->brovanStaticModel().controllerType;
    const BrovanZoneKinds::ControllerKind* kind = kinds.FindController(controllerType);
    if (!kind) return container.Instantiate<BrovanZoneController>(std::move(model));
    // Checked before make, while the model is still held here and controllerType, which lives in
    // its row, can be logged.
    if (!kind->acceptsModel(*game)) {
        LogWrongModel(controllerType);
        return nullptr;
    }
    return kind->make(container, std::move(model));
}

} // namespace Tamsel::Brovan::Zones
