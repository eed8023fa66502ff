#pragma once

#include <memory>
#include <string>

namespace Tamsel::Brovan::Builders {

struct BuilderModel;

// Makes the model of a new builder team.
class IBuildersFactory {
public:
    virtual ~IBuildersFactory() = default;
    virtual std::unique_ptr<BuilderModel> Create(int id, const std::string& variant) = 0;
};

} // namespace Tamsel::Brovan::Builders
