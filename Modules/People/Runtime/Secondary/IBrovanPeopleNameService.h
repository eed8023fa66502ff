#pragma once

#include <string>

namespace Tamsel::Brovan::People {

class BrovanPeopleModel;

// A person's shown name, from its gender and name number.
class IBrovanPeopleNameService {
public:
    virtual ~IBrovanPeopleNameService() = default;
    virtual std::string GetName(const BrovanPeopleModel& peopleModel) const = 0;
};

} // namespace Tamsel::Brovan::People
