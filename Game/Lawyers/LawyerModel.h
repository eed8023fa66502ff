#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/AttributeModel.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Lawyers {

// A lawyer: its hourly salary before the office's reduction, its attributes and the highest of their rarities,
// the season it serves, and the server's exchange id of a lawyer won in a spin.
class LawyerModel : public Brovan::People::BrovanPeopleModel {
public:
    static constexpr double INITIAL_BASE_SALARY = 10.0;

    using BrovanPeopleModel::BrovanPeopleModel;

    double baseSalary = INITIAL_BASE_SALARY;
    std::string exchangeId;
    // An eRarity's number; 0 before any attribute is assigned.
    std::int32_t rarity = 0;
    std::string season;

    const std::vector<Brovan::LawyerAttributes::AttributeModel>& Attributes() const { return attributes; }
    bool FromGacha() const { return !exchangeId.empty(); }
    // Replaces the list; an attribute of a higher rarity raises the lawyer's, which never goes down.
    void AssignAttributes(std::vector<Brovan::LawyerAttributes::AttributeModel> attributeList);

    // "EM_<gender>_<name id>"; the game reads it nowhere.
    std::string NameKey() const;
    // "portrait_lawyer_<name id, two digits>"; the game reads it nowhere.
    std::string Portrait() const;

private:
    std::vector<Brovan::LawyerAttributes::AttributeModel> attributes;
};

} // namespace Tamsel::Brovan::Game::Lawyers
