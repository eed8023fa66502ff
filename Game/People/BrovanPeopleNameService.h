#pragma once

#include "Modules/People/Runtime/Secondary/IBrovanPeopleNameService.h"

#include <string_view>

namespace Tamsel::Brovan::Game::People {

// Names from the sheet "EMPLOYEES" by gender and name number: "EM_FEMALE_NAME_07".
class BrovanPeopleNameService : public Brovan::People::IBrovanPeopleNameService {
public:
    static constexpr std::string_view KEY_FORMAT = "EM_{0}_NAME_{1}";
    static constexpr std::string_view SHEET = "EMPLOYEES";

    std::string GetName(const Brovan::People::BrovanPeopleModel& peopleModel) const override;
    static std::string NameKey(const Brovan::People::BrovanPeopleModel& peopleModel);
};

} // namespace Tamsel::Brovan::Game::People
