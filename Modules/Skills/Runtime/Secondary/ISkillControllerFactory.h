#pragma once

#include <memory>

namespace Tamsel::Brovan::Skills {

class SkillController;
struct SkillStaticModel;

// Makes the controller of a row's kind; none for a kind it does not know.
class ISkillControllerFactory {
public:
    virtual ~ISkillControllerFactory() = default;
    virtual std::unique_ptr<SkillController> Create(std::shared_ptr<const SkillStaticModel> staticModel) = 0;
};

} // namespace Tamsel::Brovan::Skills
