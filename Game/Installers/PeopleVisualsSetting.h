/*
 * Describes one authored entry that ties a people type to its visual templates, adding the type to
 * the template fields of its base.
 */
#pragma once

#include "Game/Installers/TemplateVisualsSettingBase.h"
#include "Game/People/PeopleFieldNames.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Brovan::Game::Installer {

// The visual templates of one people type.
struct PeopleVisualsSetting : TemplateVisualsSettingBase {
    Brovan::People::eBrovanPeopleType peopleType = Brovan::People::eBrovanPeopleType::Unknown;

    static void DescribeFields(Platform::Fields::Fields<PeopleVisualsSetting>& f) {
        // Required, so an entry has to name its type instead of silently staying Unknown.
        f("peopleType", &PeopleVisualsSetting::peopleType).Required();
        TemplateVisualsSettingBase::DescribeFields(f);
    }
};

} // namespace Tamsel::Brovan::Game::Installer
