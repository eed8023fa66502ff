/*
 * Turns a selected scene object into either a zone click or a popup. The zones system and the
 * popup controller are resolved once, in the constructor, so both must be bound before this
 * listener is created; the click proxy is looked up again on each selection.
 */
#include "Game/Select/BrovanSelectServiceEventsListener.h"

#include "Game/UI/IGenericPopupController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "packages/zones/Runtime/Secondary/IZonesEventsListenerProxy.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Select {

BrovanSelectServiceEventsListener::BrovanSelectServiceEventsListener(Platform::DI::DiContainer& container)
    : container(container), zones(container.Resolve<Tamsel::Zones::IZonesSystem>()),
      popup(container.Resolve<UI::IGenericPopupController>()) {}

void BrovanSelectServiceEventsListener::OnSceneObjectSelected(Platform::Engine::SceneObject& sceneObject) {
    if (const auto* view = sceneObject.GetComponent<Tamsel::Zones::IZoneView>()) {
        // A failed Find gives null, and dynamic_cast turns both that and a plain ZoneController
        // into null.
        auto* zone = dynamic_cast<Brovan::Zones::BrovanZoneController*>(zones.Find(view->Id()));
        // The zones' listener is bound by the zones' game installer, which runs after this one.
        auto* proxy = container.TryResolve<Tamsel::Zones::IZonesEventsListenerProxy>();
        if (zone && proxy) proxy->OnZoneClicked(*zone);
        // Returning outside the check above keeps a zone view from reaching the popup even when no
        // click was sent.
        return;
    }
    using Platform::Localization::Localization;
    popup.ShowMenu(Localization::GetText("UI_ZONE_SOON_TITLE", UI_SHEET),
                   Localization::GetText("UI_ZONE_SOON_DESC", UI_SHEET), Localization::GetText("UI_CONTINUE", UI_SHEET),
                   {}, true, false, "");
}

} // namespace Tamsel::Brovan::Game::Select
