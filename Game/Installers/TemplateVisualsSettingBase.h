#pragma once

#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Brovan::Game::Installer {

// Where a kind of object finds its visual templates: the resource folder, the templates' common name prefix
// (the first template's name up to and including its last underscore) and how many there are. The running game
// only reads the three values.
struct TemplateVisualsSettingBase {
    std::string templatesFolder;
    std::string templatePrefix;
    int templatesCount = 0;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("templatesFolder", &C::templatesFolder);
        f("templatePrefix", &C::templatePrefix);
        f("templatesCount", &C::templatesCount).Min(0);
    }
};

} // namespace Tamsel::Brovan::Game::Installer
