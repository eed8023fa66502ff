/*
 * Fills a room's icon, name and stat lines from the zones' adapter. It does nothing until SetData
 * has given a room, and leaves the display as it was when the container or the adapter is missing.
 */
#include "Game/UI/Widgets/Zones/RoomInfoWidgetSimplified.h"

#include "Game/UI/Widgets/Zones/ZoneStatLines.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void RoomInfoWidgetSimplified::Refresh() {
    if (!shown) return;
    const auto* adapter = container ? container->TryResolve<Zones::UIZonesAdapter>() : nullptr;
    if (!adapter) return;
    if (Platform::UI::Image* image = icon.Get()) image->sprite = adapter->GetZoneIcon(*shown);
    if (Platform::UI::Text* label = nameLabel.Get()) label->text = adapter->GetZoneName(*shown);
    ShowStatLines(statLines, adapter->GetZoneStats(*shown));
}

} // namespace Tamsel::Brovan::Game::UI
