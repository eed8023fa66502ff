/*
 * Hooks the meeting room into the game's registries: its controller by zone type, its bubble
 * component by name, and its services in the container. Each function stands alone and keeps no
 * state. The pool bound here is the one MeetingRoomController looks up in Initialize.
 */
#include "Game/Zones/MeetingRoom/MeetingRoomInstaller.h"

#include "Game/Zones/MeetingRoom/BrovanZoneCaseEventsListener.h"
#include "Game/Zones/MeetingRoom/CaseBubbleView.h"
#include "Game/Zones/MeetingRoom/CaseBubblesViewPool.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneKinds.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Zones {

void MeetingRoomInstaller::AddKind(Brovan::Zones::BrovanZoneKinds& kinds) {
    kinds.AddController<MeetingRoomController>(Brovan::Zones::BrovanZonesConstants::MEETINGROOM_TYPE);
}

void MeetingRoomInstaller::RegisterComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<CaseBubbleView>("CaseBubbleView");
}

void MeetingRoomInstaller::InstallBindings(Platform::DI::DiContainer& container, const CaseBubbleView* bubbleTemplate,
                                           Platform::Engine::SceneObject* commonContainer) {
    Platform::DI::StandIn<IBrovanZoneCaseEventsListener, BrovanZoneCaseEventsListener>(container);
    // Without both objects the pool stays unbound and rooms get a null one. A binding already
    // present is kept.
    if (bubbleTemplate && commonContainer && !container.HasBinding<CaseBubblesViewPool>())
        container.Bind<CaseBubblesViewPool>()
            .FromMethod([bubbleTemplate, commonContainer](Platform::DI::DiContainer& c) {
                // Both pointers are captured as they are, so the template and the views container
                // must still exist when the pool is first resolved.
                return std::make_unique<CaseBubblesViewPool>(*bubbleTemplate, *commonContainer, &c);
            })
            .AsSingle();
}

} // namespace Tamsel::Brovan::Game::Zones
