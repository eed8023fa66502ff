#pragma once

#include "Game/Installers/TemplateVisualsSettingBase.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Brovan::Game::Installer {

// The visual templates of one people type.
struct PeopleVisualsSetting : TemplateVisualsSettingBase {
    // The people type's member name ("LAWYER", "CLIENT", ...), until the people's type enumeration lands.
    std::string peopleType;

    static void DescribeFields(Platform::Fields::Fields<PeopleVisualsSetting>& f) {
        f("peopleType", &PeopleVisualsSetting::peopleType).Required().NotEmpty();
        TemplateVisualsSettingBase::DescribeFields(f);
    }
};

} // namespace Tamsel::Brovan::Game::Installer
