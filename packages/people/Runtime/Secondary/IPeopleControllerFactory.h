#pragma once

#include <memory>

namespace Tamsel::People {

class PeopleController;
class PeopleModel;

// Makes a person's controller for its model.
class IPeopleControllerFactory {
public:
    virtual ~IPeopleControllerFactory() = default;
    // nullptr when no controller can be made for the model.
    virtual std::unique_ptr<PeopleController> CreateController(std::unique_ptr<PeopleModel> model) = 0;
};

} // namespace Tamsel::People
