/*
 * Turns animated currency effects into trace entries that land at once, with the callback run
 * inside the call; the experience animations leave no entry and return a default tween.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"

#include <string>

namespace Tamsel::Brovan::Game::Testing {

struct RecordingResourcesEffects : RecordedLifeCycle<Brovan::Zones::IResourcesEffectsService> {
    using RecordedLifeCycle::RecordedLifeCycle;
    void AddCurrencyAnimatedFromUiPoint(Brovan::Zones::eResourceType, double amount, const glm::vec2&,
                                        const std::string& itemType, std::function<void()> onLanded = {}) override {
        // The amount is cut to a whole number: 12.9 of type "X" is traced as "AddCurrencyAnimated
        // 12 X".
        Record("AddCurrencyAnimated " + std::to_string(static_cast<long long>(amount)) + " " + itemType);
        if (onLanded) onLanded();
    }
    void AddCurrencyAnimatedFromWorldPosition(Brovan::Zones::eResourceType type, double amount, const glm::vec3&,
                                              const std::string& itemType) override {
        // Traced through the UI-point call, so the trace does not tell the two apart; onLanded
        // keeps its empty default and nothing is called back.
        AddCurrencyAnimatedFromUiPoint(type, amount, {}, itemType);
    }
    void ShowCurrencyExplosion(Brovan::Zones::eResourceType) override { Record("ShowCurrencyExplosion"); }
    Platform::Tween::Tween AddMembershipExpAnimated(const glm::vec2&) override { return {}; }
    Platform::Tween::Tween AddPrestigeExpAnimated(const glm::vec2&) override { return {}; }
};

} // namespace Tamsel::Brovan::Game::Testing
