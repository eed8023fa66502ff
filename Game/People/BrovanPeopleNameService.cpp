/*
 * Builds a localization key from a person's gender and name number and looks its text up in the
 * employees sheet.
 */
#include "Game/People/BrovanPeopleNameService.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleUtilities.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::People {

std::string BrovanPeopleNameService::NameKey(const Brovan::People::BrovanPeopleModel& peopleModel) {
    // Padded to match the keys in the sheet: name number 7 becomes "07", while 12 stays "12".
    const std::string number = Brovan::People::BrovanPeopleUtilities::AtLeastTwoDigits(peopleModel.nameId);
    // The order matters: gender fills {0} and the number fills {1}.
    return Platform::FillPlaceholders(KEY_FORMAT,
                                      {Brovan::People::BrovanPeopleUtilities::Name(peopleModel.gender), number});
}

std::string BrovanPeopleNameService::GetName(const Brovan::People::BrovanPeopleModel& peopleModel) const {
    return Platform::Localization::Localization::GetText(NameKey(peopleModel), SHEET);
}

} // namespace Tamsel::Brovan::Game::People
