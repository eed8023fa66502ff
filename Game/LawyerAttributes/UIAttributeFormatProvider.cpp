/*
 * Picks a text form for an attribute value from the name of its statistic, then leaves the number
 * formatting to the shared utilities. The sign shown belongs to the form and not to the value: a
 * discount of 0.125 is stored as a positive number and reads -12.5%.
 */
#include "Game/LawyerAttributes/UIAttributeFormatProvider.h"

#include "Game/Utils/BrovanExtensionUtils.h"
#include "Modules/LawyerAttributes/Runtime/Primary/UIAttributeModel.h"

#include <array>
#include <string_view>

namespace Tamsel::Brovan::Game::Lawyers {

namespace {

using Utils::BrovanExtensionUtils;

// Any statistic not listed reads as a gain in percent.
enum class Form { LESS, MORE, PERCENT, DISCOUNT, SALARY, MORE_PERCENT };

struct Rule {
    std::string_view stat;
    Form form;
};

// Names must match the statistic exactly, including case. A new statistic needs an entry only if a
// gain in percent is the wrong reading for it.
constexpr std::array rules{
    Rule{"PROCEDURE_LESS_PARALEGAL", Form::LESS}, Rule{"PROCEDURE_LESS_DETECTIVE", Form::LESS},
    Rule{"PROCEDURE_LESS_ARCHIVE", Form::LESS},   Rule{"PROFIT_TRAFFIC_ABSOLUTE", Form::MORE},
    Rule{"PROFIT_DIVORCE_ABSOLUTE", Form::MORE},  Rule{"PROFIT_HACKING_ABSOLUTE", Form::MORE},
    Rule{"NO_DOCUMENTS", Form::PERCENT},          Rule{"INSTANT_TRAFFIC", Form::PERCENT},
    Rule{"INSTANT_HACKING", Form::PERCENT},       Rule{"INSTANT_DIVORCE", Form::PERCENT},
    Rule{"MARKETING_DISCOUNT", Form::DISCOUNT},   Rule{"SALARY", Form::SALARY},
};

// The most decimals a percentage may show; fewer appear when the value does not need them, as with
// 0.05, which reads 5%.
constexpr int PERCENT_DECIMALS = 2;

} // namespace

std::string UIAttributeFormatProvider::FormatAttributeValue(
    const Brovan::LawyerAttributes::UIAttributeModel& attribute) const {
    // Stays in force when no rule matches.
    Form form = Form::MORE_PERCENT;
    for (const Rule& rule : rules)
        if (rule.stat == attribute.stat) form = rule.form;
    const float value = attribute.value;
    switch (form) {
    case Form::LESS: return BrovanExtensionUtils::FormatAsIntWithPrefix(value, "-");
    case Form::MORE: return BrovanExtensionUtils::FormatAsIntWithPrefix(value, "+");
    case Form::PERCENT: return BrovanExtensionUtils::ToPercentageOptionalDecimals(value, PERCENT_DECIMALS, true);
    case Form::DISCOUNT:
        return BrovanExtensionUtils::ToPercentageOptionalDecimalsWithPrefix(value, "-", PERCENT_DECIMALS);
    case Form::SALARY: return BrovanExtensionUtils::FormatAsHourlySalary(value);
    case Form::MORE_PERCENT:
        return BrovanExtensionUtils::ToPercentageOptionalDecimalsWithPrefix(value, "+", PERCENT_DECIMALS);
    }
    // Not reached while the switch covers each Form; a new form without a case would show as empty
    // text.
    return {};
}

} // namespace Tamsel::Brovan::Game::Lawyers
