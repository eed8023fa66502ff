#pragma once

#include "Modules/Zones/Runtime/Primary/eResourceType.h"
#include "Platform/Tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace Tamsel::Brovan::Zones {

// Bursts of particles that fly to the header's counters (and, for money, credit it when they land), and the
// bursts that celebrate a won resource. Canvas points are relative to the canvas centre.
class IResourcesEffectsService {
public:
    virtual ~IResourcesEffectsService() = default;
    // Measures its canvas and hides the currency trails.
    virtual void Initialize() = 0;
    // Lands a flight still under way, then forgets the canvas.
    virtual void Dispose() = 0;
    // Flies the resource from the canvas point to its header counter; money is credited when it lands, with
    // the item type as both item type and item id. A flight under way lands first. onLanded, when given, runs
    // once the flight has landed (at once when there is none to fly), after the credit.
    virtual void AddCurrencyAnimatedFromUiPoint(eResourceType type, double amount, const glm::vec2& uiPoint,
                                                const std::string& itemType, std::function<void()> onLanded = {}) = 0;
    virtual void AddCurrencyAnimatedFromWorldPosition(eResourceType type, double amount, const glm::vec3& worldPoint,
                                                      const std::string& itemType) = 0;
    virtual void ShowCurrencyExplosion(eResourceType type) = 0;
    // A flight of that trail to its target; an empty handle when the trail is not authored.
    virtual Platform::Tween::Tween AddMembershipExpAnimated(const glm::vec2& startPoint) = 0;
    virtual Platform::Tween::Tween AddPrestigeExpAnimated(const glm::vec2& startPoint) = 0;
};

} // namespace Tamsel::Brovan::Zones
