#pragma once

#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/RectTransform.h"

#include <functional>
#include <optional>

namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Core::Audio {
class ISoundService;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::ResourceFx {

// The game scene's resource effects, authored under its UI canvas: a trail that flies from a canvas point to
// the header's counter, the burst on the counter when it lands, and the explosions of won resources. Trails
// and targets are placed by their anchored positions on the canvas.
class ResourcesEffectsService : public Platform::Engine::ClonableComponent<ResourcesEffectsService>,
                                public Zones::IResourcesEffectsService,
                                public Platform::DI::IInjectable {
public:
    using Particles = Platform::Engine::Ref<Platform::Engine::ParticleSystem>;

    static constexpr const char* WIN_RESOURCE_SOUND = "ui_win_resource";
    static constexpr const char* COUNT_RESOURCE_SOUND = "ui_count_resource";
    // What every flight tween is filed under, so that the UI's motion can be stopped as one.
    static const char FLIGHT_TWEEN_ID[];
    static constexpr float FLIGHT_DURATION = 1.0f;

    Platform::Engine::Ref<Platform::UI::RectTransform> canvas;
    Platform::Engine::Ref<Platform::Engine::Camera> worldCamera;
    Particles gemsExplosion, gemsTrail, gemsTarget;
    Particles tokensExplosion, tokensTrail, tokensTarget;
    Particles moneyExplosion, moneyTrail, moneyTarget;
    Particles membershipExpTrail, membershipExpTarget;
    Particles prestigeExpTrail, prestigeExpTarget;

    static void DescribeFields(Platform::Fields::Fields<ResourcesEffectsService>& f);

    void Inject(Platform::DI::DiContainer& container) override;

    void Initialize() override;
    void Dispose() override;
    void AddCurrencyAnimatedFromUiPoint(Zones::eResourceType type, double amount, const glm::vec2& uiPoint,
                                        const std::string& itemType, std::function<void()> onLanded = {}) override;
    void AddCurrencyAnimatedFromWorldPosition(Zones::eResourceType type, double amount, const glm::vec3& worldPoint,
                                              const std::string& itemType) override;
    void ShowCurrencyExplosion(Zones::eResourceType type) override;
    Platform::Tween::Tween AddMembershipExpAnimated(const glm::vec2& startPoint) override;
    Platform::Tween::Tween AddPrestigeExpAnimated(const glm::vec2& startPoint) override;

    // The canvas point (from the canvas centre) where the world camera sees the world point.
    glm::vec2 CanvasPointOf(const glm::vec3& worldPoint) const;
    bool IsFlying() const { return currentAnimation.IsActive(); }

protected:
    // A flight under way lands before the service goes (its landing speaks to the service).
    void OnDestroy() override { currentAnimation.Complete(); }

private:
    Platform::Tween::Tween Fly(Platform::Engine::ParticleSystem& trail, Platform::Engine::ParticleSystem* target,
                               const glm::vec2& from, std::function<void()> onLanded);
    void ShowExplosion(Platform::Engine::ParticleSystem* particles);
    void Credit(double amount, const std::string& itemType);
    void PlaySound(const char* sound);

    Currency::ICurrencyService* currencyService = nullptr;
    Tamsel::Core::Audio::ISoundService* soundService = nullptr;
    UI::IBrovanUISystem* uiSystem = nullptr;

    std::optional<glm::vec2> canvasSize;
    glm::vec2 uiOffset{0.0f, 0.0f};
    Platform::Tween::Tween currentAnimation;
};

} // namespace Tamsel::Brovan::Game::ResourceFx
