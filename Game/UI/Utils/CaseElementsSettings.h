#pragma once

#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// The sprites of a clue's icon: locked, revealed but not investigated yet, and the background behind it.
struct CaseElementData {
    std::string lockedIcon;
    std::string unknownIcon;
    std::string background;

    static void DescribeFields(Platform::Fields::Fields<CaseElementData>& f) {
        f("lockedIcon", &CaseElementData::lockedIcon).Required();
        f("unknownIcon", &CaseElementData::unknownIcon).Required();
        f("background", &CaseElementData::background).Required();
    }
};

// The UI settings asset (Data/Settings/CaseElementsSettings.json).
struct CaseElementsSettings {
    CaseElementData caseElements;

    static void DescribeFields(Platform::Fields::Fields<CaseElementsSettings>& f) {
        f("caseElements", &CaseElementsSettings::caseElements).Required();
    }

    const CaseElementData& GetCaseElementData() const { return caseElements; }
};

} // namespace Tamsel::Brovan::Game::UI
