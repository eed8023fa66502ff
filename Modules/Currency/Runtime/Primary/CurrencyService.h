/*
 * Declares the owner of the currency controllers: soft ones in a list searched by type, premium
 * ones in a field each. The getters give out raw pointers that stay valid until Dispose or the
 * next Initialize, and give null while nothing has been created. The factory and the resource rows
 * are held by reference and must outlive the service.
 */
#pragma once

#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"

#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Currency {

class ICurrencyControllerFactory;
class IResourceStaticModelService;

class CurrencyService : public ICurrencyService {
public:
    // Lookups compare type ids exactly, case included: without a resource type spelled "money",
    // MoneyController returns null.
    static constexpr const char* MONEY_CURRENCY = "money";
    static constexpr const char* GEMS_CURRENCY = "gems";
    static constexpr const char* TOKENS_CURRENCY = "teachertoken";

    CurrencyService(ICurrencyControllerFactory& factory, const IResourceStaticModelService& resources)
        : factory(factory), resources(resources) {}
    explicit CurrencyService(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    void LoadPersistentData(const CurrenciesSaveData& records) override;
    CurrenciesSaveData GeneratePersistentData() const override;
    Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string& currencyType) override;
    // Searched anew at each call, so it follows Initialize and Dispose with no pointer of its own
    // to reset.
    Tamsel::Currency::ICurrencyController* MoneyController() override { return GetCurrencyController(MONEY_CURRENCY); }
    Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return gems.get(); }
    Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() override { return tokens.get(); }
    Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() override {
        return investigators.get();
    }

private:
    // Linear search, null when no type matches. Though the method is const, the controller it
    // returns can be changed.
    BrovanCurrencyController* Find(const std::string& currencyType) const;

    ICurrencyControllerFactory& factory;
    const IResourceStaticModelService& resources;
    // In the order of the resource rows.
    std::vector<std::unique_ptr<BrovanCurrencyController>> controllers;
    // The saved currencies without a resource row, written back unchanged.
    CurrenciesSaveData unplaced;
    // Null before Initialize and after Dispose, so users of the getters must check.
    std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController> gems;
    std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController> tokens;
    std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController> investigators;
};

} // namespace Tamsel::Brovan::Currency
