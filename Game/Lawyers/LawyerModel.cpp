/*
 * Keeps a lawyer's rarity in step with its attributes and builds its name and portrait keys from
 * the name id.
 */
#include "Game/Lawyers/LawyerModel.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleUtilities.h"

#include <utility>

namespace Tamsel::Brovan::Game::Lawyers {

void LawyerModel::AssignAttributes(std::vector<Brovan::LawyerAttributes::AttributeModel> attributeList) {
    attributes = std::move(attributeList);
    for (const Brovan::LawyerAttributes::AttributeModel& attribute : attributes) {
        // An attribute without a static row stays in the list but has no rarity to compare.
        if (!attribute.StaticModel()) continue;
        const auto attributeRarity = static_cast<std::int32_t>(attribute.StaticModel()->rarity);
        // From 0, rarities 1, 3 and 2 give 3; a later list holding only 1 leaves it at 3.
        if (attributeRarity > rarity) rarity = attributeRarity;
    }
}

std::string LawyerModel::NameKey() const {
    return "EM_" + std::string(Brovan::People::BrovanPeopleUtilities::Name(gender)) + "_" + std::to_string(nameId);
}

std::string LawyerModel::Portrait() const {
    return "portrait_lawyer_" + Brovan::People::BrovanPeopleUtilities::AtLeastTwoDigits(nameId);
}

} // namespace Tamsel::Brovan::Game::Lawyers
