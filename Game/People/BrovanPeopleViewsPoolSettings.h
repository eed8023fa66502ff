#pragma once

#include "Game/People/PeopleFieldNames.h"
#include "Platform/Fields/Fields.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::People {

// The authored pools of person views: per people type, the view template's resource path and how many views
// the pool makes at start.
struct BrovanPeopleViewsPoolSettings {
    struct PoolSetup {
        Brovan::People::eBrovanPeopleType peopleType = Brovan::People::eBrovanPeopleType::Unknown;
        std::string viewTemplate;
        int initialAmount = 0;

        static void DescribeFields(Platform::Fields::Fields<PoolSetup>& f) {
            f("peopleType", &PoolSetup::peopleType);
            f("template", &PoolSetup::viewTemplate).NotEmpty();
            f("initialAmount", &PoolSetup::initialAmount).Min(0);
        }
    };

    std::vector<PoolSetup> poolsSetup;

    static void DescribeFields(Platform::Fields::Fields<BrovanPeopleViewsPoolSettings>& f) {
        f("poolsSetup", &BrovanPeopleViewsPoolSettings::poolsSetup);
    }
};

} // namespace Tamsel::Brovan::Game::People
