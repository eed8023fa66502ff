/*
 * Answers the shop's questions by delegation: availability goes straight to the rules service,
 * while a product takes two steps, from the pack id to its game data row and from the row's sku to
 * the store.
 */
#include "Modules/Shop/Runtime/Primary/ShopService.h"

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Modules/Shop/Runtime/Secondary/IShopItemAvailabilityService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Shop {

ShopService::ShopService(Platform::DI::DiContainer& container)
    : ShopService(container.Resolve<IShopItemAvailabilityService>(),
                  container.Resolve<Core::Game::Base::Model::IGameStaticModel>(),
                  container.TryResolve<Core::InApp::INativeInAppSystem>()) {}

bool ShopService::IsAvailableInApp(const std::string& staticId) const { return availability.IsAvailable(staticId); }

const Core::InApp::NativeInApp* ShopService::FindNativeInApp(const std::string& staticId) const {
    const auto row = gameData.GetInApp(staticId);
    // A missing row or a null store ends the lookup here, so the sku is read only from a row that
    // exists.
    const Core::InApp::NativeInApp* product = row && store ? store->FindNativeInApp(row->sku) : nullptr;
    if (!product)
        Platform::Engine::Log::Error("#Shop# Failed to find a native inapp with id " + staticId +
                                     (row ? "" : " (the game data has no such in-app row)"));
    return product;
}

} // namespace Tamsel::Brovan::Shop
