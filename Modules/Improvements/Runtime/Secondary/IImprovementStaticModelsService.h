#pragma once

#include <memory>
#include <string>

namespace Tamsel::Brovan::Improvements {

struct ImprovementStaticModel;
struct ImprovementTierStaticModel;

// The improvement and tier rows by id; null for an id without a row.
class IImprovementStaticModelsService {
public:
    virtual ~IImprovementStaticModelsService() = default;
    virtual std::shared_ptr<const ImprovementStaticModel> FindImprovementStaticModel(const std::string& id) const = 0;
    virtual std::shared_ptr<const ImprovementTierStaticModel> FindImprovementTierStaticModel(
        const std::string& id) const = 0;
};

} // namespace Tamsel::Brovan::Improvements
