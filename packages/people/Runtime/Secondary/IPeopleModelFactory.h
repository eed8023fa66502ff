#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace Tamsel::People {

class PeopleModel;

// Makes a person's runtime model from its row.
class IPeopleModelFactory {
public:
    virtual ~IPeopleModelFactory() = default;
    // nullptr (logged) when there is no model for the template.
    virtual std::unique_ptr<PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) = 0;
};

} // namespace Tamsel::People
