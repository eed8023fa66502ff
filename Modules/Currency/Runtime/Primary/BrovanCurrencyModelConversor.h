#pragma once

#include "Modules/Currency/Runtime/Primary/BrovanCurrencyModel.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencySaveModel.h"

namespace Tamsel::Brovan::Currency {

// Copies the five fields between the runtime model and the save record, into a new object each way.
class BrovanCurrencyModelConversor {
public:
    BrovanCurrencyModel ToModel(const BrovanCurrencySaveModel& record) const {
        BrovanCurrencyModel model;
        Copy(record, model);
        return model;
    }
    BrovanCurrencySaveModel ToSaveModel(const BrovanCurrencyModel& model) const {
        BrovanCurrencySaveModel record;
        Copy(model, record);
        return record;
    }

private:
    template <class From, class To>
    static void Copy(const From& from, To& to) {
        to.currencyType = from.currencyType;
        to.amount = from.amount;
        to.amountPending = from.amountPending;
        to.accumulatedAmount = from.accumulatedAmount;
        to.lifetimeAmount = from.lifetimeAmount;
    }
};

} // namespace Tamsel::Brovan::Currency
