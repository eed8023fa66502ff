#pragma once

#include "packages/people/Runtime/Primary/PeopleStaticModel.h"

#include <cstdint>

namespace Tamsel::People {

// A person's runtime model: its id in the registry and the row it was made from. The game builds subclasses.
class PeopleModel {
public:
    // The row outlives the model (the static models own their rows).
    PeopleModel(std::int32_t id, const PeopleStaticModel& row) : id(id), template_(&row) {}
    virtual ~PeopleModel() = default;
    PeopleModel(const PeopleModel&) = delete;
    PeopleModel& operator=(const PeopleModel&) = delete;

    const PeopleStaticModel& Template() const { return *template_; }

    // Unique per person, assigned by the registry.
    std::int32_t id;

private:
    const PeopleStaticModel* template_;
};

} // namespace Tamsel::People
