#pragma once

#include "Platform/Engine/Component.h"

#include <string_view>

namespace Tamsel::Brovan::Game::People {

// A trigger volume inside which people's shadows are hidden.
class ShadowActivator final : public Platform::Engine::ClonableComponent<ShadowActivator> {
public:
    static constexpr std::string_view SHADOW_PATH = "Root/ch_shadow";

protected:
    void OnTriggerEnter(Platform::Engine::Collider& other) override { SetShadowActive(other, false); }
    void OnTriggerExit(Platform::Engine::Collider& other) override { SetShadowActive(other, true); }

private:
    // Views without a visual or without a shadow are left alone.
    static void SetShadowActive(Platform::Engine::Collider& other, bool active);
};

} // namespace Tamsel::Brovan::Game::People
