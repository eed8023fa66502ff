#pragma once

#include "Core/Game/Gachas/GachaPrizesModel.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>
#include <vector>

namespace Tamsel::Core {

// "Buy/InApp": a store purchase proved to the server, which grants its contents through the reply (the
// profile's resources, the dynamic data, the prizes). The purchase flow sets every parameter but "price", and
// "key" only when the store gave a signature.
class CallInApp : public CallProfileBase {
public:
    class Factory : public CallCreator<CallInApp> {};

    CallInApp() { _command = "Buy/InApp"; }

    // The in-app row id.
    void SetInApp(const std::string& inApp) { AddParameter("inApp", inApp); }
    // The store's purchase payload.
    void SetReceipt(const std::string& receipt) { AddParameter("receipt", receipt); }
    // The advertising id.
    void SetIdfa(const std::string& idfa) { AddParameter("idfa", idfa); }
    // The store price as text.
    void SetQuantity(const std::string& quantity) { AddParameter("quantity", quantity); }
    // The localised price text.
    void SetQuantityStrign(const std::string& quantityStrign) { AddParameter("quantityStrign", quantityStrign); }
    void SetCurrencyCode(const std::string& currencyCode) { AddParameter("currencyCode", currencyCode); }
    // The in-app row id.
    void SetPackName(const std::string& packName) { AddParameter("packName", packName); }
    // The store's signature of the payload.
    void SetKey(const std::string& key) { AddParameter("key", key); }
    void SetPrice(float price) { AddParameter("price", price); }

    // Reply.
    std::vector<Gachas::GachaPrizesModel> prizes;

    static void Describe(Json::Members<CallInApp>& m) {
        m.Base<CallProfileBase>();
        m("prizes", &CallInApp::prizes);
    }
};

} // namespace Tamsel::Core
