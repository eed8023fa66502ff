#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerConfigProvider.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::ProgressTimeReducer {

class IProgressTimeReductionTierRows;
struct ProgressTimeReductionTierStaticModel;

// The tier of a time is the first row, in the sheet's order, whose range holds it.
class ProgressTimeReducerConfigProvider : public IProgressTimeReducerConfigProvider {
public:
    explicit ProgressTimeReducerConfigProvider(const IProgressTimeReductionTierRows& rows) : rows(rows) {}
    explicit ProgressTimeReducerConfigProvider(Platform::DI::DiContainer& container);

    std::int32_t GetReductionTime(std::int32_t timeRemaining) const override;
    std::int32_t GetCooldown(std::int32_t maxProgressTime) const override;
    std::int32_t GetAdsLimit(std::int32_t maxProgressTime) const override;

    // Null when no row holds the time.
    std::shared_ptr<const ProgressTimeReductionTierStaticModel> FindTier(std::int32_t time) const;

private:
    const IProgressTimeReductionTierRows& rows;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
