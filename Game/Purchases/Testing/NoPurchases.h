#pragma once

#include "Core/Game/Base/Model/Static/InGameStaticModel.h"
#include "Game/Purchases/IPurchasesService.h"

namespace Tamsel::Brovan::Game::Purchases::Testing {

// A purchase facade that buys nothing and never calls back; fakes override what their test asks of it.
struct NoPurchases : IPurchasesService {
    void SpendGems(int, std::function<void()>, std::function<void()>) override {}
    void PurchaseInApp(const InAppData&, std::function<void()>, std::function<void()>, std::function<void()>) override {
    }
    void PurchaseInGame(const InGameData&, std::function<void()>, std::function<void()>,
                        std::function<void()>) override {}
    std::string GetInAppPrice(const std::string&) const override { return "-"; }
    std::shared_ptr<const Core::Game::Base::Model::InGameStaticModel> GetInGame(const std::string&) const override {
        return nullptr;
    }
};

} // namespace Tamsel::Brovan::Game::Purchases::Testing
