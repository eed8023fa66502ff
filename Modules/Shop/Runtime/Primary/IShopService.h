#pragma once

#include <string>

namespace Tamsel::Core::InApp {
struct NativeInApp;
}

namespace Tamsel::Brovan::Shop {

// The packs the shop may still sell and their store products.
class IShopService {
public:
    virtual ~IShopService() = default;
    // Whether the pack of that in-app row id is on offer.
    virtual bool IsAvailableInApp(const std::string& staticId) const = 0;
    // The store product of the pack: its row's `sku` among the store's loaded products; null, logged, when the
    // game data has no such row or the store no such product.
    virtual const Core::InApp::NativeInApp* FindNativeInApp(const std::string& staticId) const = 0;
};

} // namespace Tamsel::Brovan::Shop
