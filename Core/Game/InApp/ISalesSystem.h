#pragma once

#include <functional>
#include <string>

namespace Tamsel::Core {
class CallPurchaseSale;
}

namespace Tamsel::Core::InApp {

// The timed sales of the rule framework: the store of the current sales, their refresh from the server and
// the purchase of one (the store's purchase of its product, then "Sales/Purchase").
class ISalesSystem {
public:
    enum class EError { NONE = 0, INVALID_TOKEN = 1, NATIVE_CANCELED = 2, NATIVE_ERROR = 3, SERVER_ERROR = 4 };
    using OnSalePurchased = std::function<void(CallPurchaseSale&)>;
    using OnDone = std::function<void()>;

    virtual ~ISalesSystem() = default;
    // Buys the sale of that id; exactly one of the callbacks is called, possibly at once.
    virtual void Purchase(const std::string& saleId, OnSalePurchased onSuccess, OnDone onFailure) = 0;
    // Asks the server for the player's sales and rebuilds the store from them.
    virtual void Refresh(OnDone onSuccess, OnDone onFailure) = 0;
    // Rebuilds the sales store from the dynamic game model.
    virtual void RefreshWarehouses() = 0;
    // Once the store layer has started (after the in-app purchases).
    virtual void Initialize() = 0;
    // Why the last operation failed.
    virtual EError LastOperationError() const = 0;
    // The server's error code of the last failed or refreshed call.
    virtual int LastServerErrorCode() const = 0;
};

// The error's name as the analytics spell it.
const char* ToString(ISalesSystem::EError error);

} // namespace Tamsel::Core::InApp
