/*
 * Flies a particle trail across the canvas to a counter and settles the result when it lands.
 * Inject and Initialize come first: one collects the services, the other measures the canvas and
 * hides the currency trails. Currency requests pick a trail and target by type and pass through
 * Fly, whose completion plays the burst and sound and then runs the landing step, where money is
 * credited. The handle in currentAnimation is shared by all currency flights, so starting another,
 * disposing or destroying completes the one under way.
 */
#include "Game/ResourceFx/ResourcesEffectsService.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Tween/Tweens.h"

#include <utility>

namespace Tamsel::Brovan::Game::ResourceFx {

using Platform::Engine::ParticleSystem;
using Platform::Engine::Ref;
using Platform::Tween::Tween;
using Platform::Tween::Tweens;
using Platform::UI::RectTransform;
using Zones::eResourceType;

const char ResourcesEffectsService::FLIGHT_TWEEN_ID[] = "UI";

// None of these references is marked required, so the methods test the ones they use for null and
// carry on without the missing part.
void ResourcesEffectsService::DescribeFields(Platform::Fields::Fields<ResourcesEffectsService>& f) {
    using S = ResourcesEffectsService;
    f("canvas", &S::canvas);
    f("worldCamera", &S::worldCamera);
    f("gemsExplosion", &S::gemsExplosion);
    f("gemsTrail", &S::gemsTrail);
    f("gemsTarget", &S::gemsTarget);
    f("tokensExplosion", &S::tokensExplosion);
    f("tokensTrail", &S::tokensTrail);
    f("tokensTarget", &S::tokensTarget);
    f("moneyExplosion", &S::moneyExplosion);
    f("moneyTrail", &S::moneyTrail);
    f("moneyTarget", &S::moneyTarget);
    f("membershipExpTrail", &S::membershipExpTrail);
    f("membershipExpTarget", &S::membershipExpTarget);
    f("prestigeExpTrail", &S::prestigeExpTrail);
    f("prestigeExpTarget", &S::prestigeExpTarget);
}

// Each of these pointers is checked before use, so flights still run and land without a sound
// service or a UI system.
void ResourcesEffectsService::Inject(Platform::DI::DiContainer& container) {
    currencyService = container.TryResolve<Currency::ICurrencyService>();
    soundService = container.TryResolve<Tamsel::Core::Audio::ISoundService>();
    uiSystem = container.TryResolve<UI::IBrovanUISystem>();
}

void ResourcesEffectsService::Initialize() {
    if (RectTransform* rect = canvas.Get()) {
        canvasSize = rect->sizeDelta();
        // Half the size moves the origin from the canvas corner to its centre; a 1000 x 2000
        // canvas gives (500, 1000).
        uiOffset = rect->sizeDelta() * 0.5f;
    } else {
        Platform::Engine::Log::Warning("#ResourceFx# no canvas is authored; canvas points are taken as (0, 0)", this);
    }
    for (Particles* trail : {&moneyTrail, &gemsTrail, &tokensTrail})
        if (ParticleSystem* particles = trail->Get()) particles->gameObject().SetActive(false);
}

void ResourcesEffectsService::Dispose() {
    // A flight under way lands now: its money must not go with the scene.
    currentAnimation.Complete();
    // With the handle dropped, the Complete in OnDestroy has no finished flight to land a second
    // time.
    currentAnimation = {};
    // Until Initialize measures the canvas again, CanvasPointOf returns (0, 0).
    canvasSize.reset();
}

glm::vec2 ResourcesEffectsService::CanvasPointOf(const glm::vec3& worldPoint) const {
    const Platform::Engine::Camera* camera = worldCamera.Get();
    if (!camera || !canvasSize) return {0.0f, 0.0f};
    const glm::vec3 viewport = camera->WorldToViewportPoint(worldPoint);
    // On a 1000 x 2000 canvas, viewport (0.25, 0.25) gives (0.25 * 1000 - 500, 0.25 * 2000 - 1000)
    // = (-250, -500).
    return {viewport.x * canvasSize->x - uiOffset.x, viewport.y * canvasSize->y - uiOffset.y};
}

void ResourcesEffectsService::AddCurrencyAnimatedFromWorldPosition(eResourceType type, double amount,
                                                                   const glm::vec3& worldPoint,
                                                                   const std::string& itemType) {
    AddCurrencyAnimatedFromUiPoint(type, amount, CanvasPointOf(worldPoint), itemType);
}

// The callback runs on every path: at once for an unhandled type or a missing trail, otherwise at
// landing, after any credit.
void ResourcesEffectsService::AddCurrencyAnimatedFromUiPoint(eResourceType type, double amount,
                                                             const glm::vec2& uiPoint, const std::string& itemType,
                                                             std::function<void()> onLanded) {
    ParticleSystem* trail = nullptr;
    ParticleSystem* target = nullptr;
    switch (type) {
    case eResourceType::GEMS:
        trail = gemsTrail.Get();
        target = gemsTarget.Get();
        break;
    case eResourceType::TOKENS:
        trail = tokensTrail.Get();
        target = tokensTarget.Get();
        break;
    case eResourceType::MONEY:
        trail = moneyTrail.Get();
        target = moneyTarget.Get();
        break;
    default:
        if (onLanded) onLanded();
        return;
    }
    const bool money = type == eResourceType::MONEY;
    // Money must not depend on the effect being authored, so it is credited at once. This path
    // returns before the Complete below and leaves a flight under way alone.
    if (!trail) {
        if (money) Credit(amount, itemType);
        if (onLanded) onLanded();
        return;
    }
    // One flight at a time: the one under way lands before the next leaves.
    currentAnimation.Complete();
    // The order matters when both flights use the same trail: landing hides it, and Fly then shows
    // it again. The amount, item type and callback are captured by value because landing may come
    // long after the caller has returned.
    currentAnimation = Fly(*trail, target, uiPoint, [this, type, money, amount, itemType, onLanded] {
        if (type == eResourceType::GEMS && uiSystem) uiSystem->Header().ForceGemsShow();
        if (uiSystem) uiSystem->Header().Refresh();
        if (money) Credit(amount, itemType);
        if (onLanded) onLanded();
    });
}

void ResourcesEffectsService::ShowCurrencyExplosion(eResourceType type) {
    switch (type) {
    case eResourceType::GEMS: ShowExplosion(gemsExplosion.Get()); break;
    case eResourceType::MONEY:
    case eResourceType::TOKENS: ShowExplosion(moneyExplosion.Get()); break;
    default: break;
    }
}

// The flight is handed to the caller and not kept in currentAnimation, so IsFlying does not report
// it, and neither Dispose nor a later currency flight lands it. Without a trail the returned tween
// is empty.
Tween ResourcesEffectsService::AddMembershipExpAnimated(const glm::vec2& startPoint) {
    ParticleSystem* trail = membershipExpTrail.Get();
    return trail ? Fly(*trail, membershipExpTarget.Get(), startPoint, {}) : Tween();
}

Tween ResourcesEffectsService::AddPrestigeExpAnimated(const glm::vec2& startPoint) {
    ParticleSystem* trail = prestigeExpTrail.Get();
    return trail ? Fly(*trail, prestigeExpTarget.Get(), startPoint, {}) : Tween();
}

// Places the trail at the start point, shows it and tweens its anchored position to the target's.
// Landing plays the target's burst, hides the trail, plays the counting sound and calls onLanded,
// in that order.
Tween ResourcesEffectsService::Fly(ParticleSystem& trail, ParticleSystem* target, const glm::vec2& from,
                                   std::function<void()> onLanded) {
    Ref<RectTransform> moved(trail.gameObject().GetComponent<RectTransform>());
    if (RectTransform* rect = moved.Get()) rect->SetAnchoredPosition(from);
    trail.gameObject().SetActive(true);
    trail.Play();

    // Without a target, or when it has no RectTransform, the end equals the start: the trail stays
    // in place and still lands after FLIGHT_DURATION.
    glm::vec2 to = from;
    if (target)
        if (const RectTransform* goal = target->gameObject().GetComponent<RectTransform>())
            to = goal->anchoredPosition();
    // The tween works on three-component vectors, so the anchored position travels in x and y with
    // z held at 0. The accessors look the transform up through its reference on each call and skip
    // it if it is gone.
    Tween flight = Tweens::To(
        world(),
        [moved] {
            const RectTransform* rect = moved.Get();
            return rect ? glm::vec3(rect->anchoredPosition(), 0.0f) : glm::vec3(0.0f);
        },
        [moved](const glm::vec3& at) {
            if (RectTransform* rect = moved.Get()) rect->SetAnchoredPosition({at.x, at.y});
        },
        glm::vec3(to, 0.0f), FLIGHT_DURATION);
    flight.SetTarget(FLIGHT_TWEEN_ID).SetLink(aliveHandle());
    // References replace the raw pointers here, so the landing can check whether each particle
    // system still exists.
    Ref<ParticleSystem> trailRef(&trail), targetRef(target);
    flight.OnComplete([this, trailRef, targetRef, onLanded = std::move(onLanded)] {
        if (ParticleSystem* burst = targetRef.Get()) burst->Play();
        if (ParticleSystem* flown = trailRef.Get()) flown->gameObject().SetActive(false);
        PlaySound(COUNT_RESOURCE_SOUND);
        if (onLanded) onLanded();
    });
    return flight;
}

// The sound comes before the null check, so a win is heard even when no explosion is authored.
void ResourcesEffectsService::ShowExplosion(ParticleSystem* particles) {
    PlaySound(WIN_RESOURCE_SOUND);
    if (!particles) return;
    particles->gameObject().SetActive(true);
    particles->Play();
}

void ResourcesEffectsService::Credit(double amount, const std::string& itemType) {
    Tamsel::Currency::ICurrencyController* money = currencyService ? currencyService->MoneyController() : nullptr;
    if (!money) {
        Platform::Engine::Log::Error("#ResourceFx# no money controller: " + itemType + " money is not credited", this);
        return;
    }
    money->AddAmount(amount, itemType, itemType, "");
}

void ResourcesEffectsService::PlaySound(const char* sound) {
    if (soundService) soundService->PlaySound(sound);
}

} // namespace Tamsel::Brovan::Game::ResourceFx
