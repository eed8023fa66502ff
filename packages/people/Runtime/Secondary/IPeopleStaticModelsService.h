#pragma once

#include <string_view>

namespace Tamsel::People {

struct PeopleStaticModel;

// The people rows by id.
class IPeopleStaticModelsService {
public:
    virtual ~IPeopleStaticModelsService() = default;
    // nullptr when no row has the id.
    virtual const PeopleStaticModel* FindPeopleStaticModel(std::string_view id) const = 0;
};

} // namespace Tamsel::People
