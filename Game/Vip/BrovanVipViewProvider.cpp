/*
 * Finds the VIP's view in the world and hands it out inside a wrapper that checks, at each Show or
 * Hide, whether the component still exists. The caller owns the wrapper, never the component, so
 * the scene can go first.
 */
#include "Game/Vip/BrovanVipViewProvider.h"

#include "Game/Vip/BrovanVipView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <memory>

namespace Tamsel::Brovan::Game::Vip {

namespace {

// The VIP outlives nothing of the scene: a view whose scene has gone is left alone.
class SceneVipView : public Tamsel::Vip::IVipView {
public:
    explicit SceneVipView(BrovanVipView& view) : view(&view) {}
    void Show() override {
        if (BrovanVipView* alive = view.Get()) alive->Show();
    }
    void Hide() override {
        if (BrovanVipView* alive = view.Get()) alive->Hide();
    }

private:
    Platform::Engine::Ref<BrovanVipView> view;
};

} // namespace

// With no World bound, the pointer is null and GetView takes its warning path.
BrovanVipViewProvider::BrovanVipViewProvider(Platform::DI::DiContainer& container)
    : BrovanVipViewProvider(container.TryResolve<Platform::Engine::World>()) {}

std::shared_ptr<Tamsel::Vip::IVipView> BrovanVipViewProvider::GetView() {
    // The true includes inactive objects in the search.
    BrovanVipView* view = world ? world->FindObjectOfType<BrovanVipView>(true) : nullptr;
    if (!view) {
        Platform::Engine::Log::Warning("#Vip# No VIP view in the scene: the VIP comes without a figure");
        return nullptr;
    }
    return std::make_shared<SceneVipView>(*view);
}

} // namespace Tamsel::Brovan::Game::Vip
