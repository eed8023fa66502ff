/*
 * Collects figures and texts for the statistics menu from the systems registered in the container.
 * Systems are looked up again at each call, and a missing one gives an empty or zero result where
 * the code here checks for it. The one piece of derived state is the list of procedure and
 * investigation pairs built in the constructor; revenue totals, the best procedure and the unlock
 * checks walk it. The other sections search the zones and describe the first one that matches a
 * type, not a sum over several. Methods ending in Value return plain numbers, which the text
 * methods format through Money and colour through Tag.
 */
#include "Game/Zones/UIManagementStatisticsAdapter.h"

#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Stats/IZonesStatsService.h"
#include "Game/Zones/Stats/ProcedureManagementStatProvider.h"
#include "Game/Zones/Stats/ZoneStatsConstants.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureConstants.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace Tamsel::Brovan::Game::Zones {

using Brovan::Zones::BrovanZoneController;
using Core::Game::Utils::ExtensionsUtil;
using Platform::Localization::Localization;

namespace {

std::string Upper(const std::string& text) {
    std::string upper = text;
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char above 127 can turn into. The change is made byte by byte, so
    // the length stays the same.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// Takes a double so that the float revenue and the whole-number salary totals end up in one common
// money format.
std::string Money(double value) { return ExtensionsUtil::ToNoDecimalsNoUnit(value); }

// Null when the zone has no Brovan model, so callers test the result before reading the icon from
// it. The pointer refers to data reached through the zone and is not the caller's to free.
const Brovan::Zones::BrovanZoneStaticModel* Row(const BrovanZoneController& zone) {
    return zone.brovanModel() ? &zone.brovanModel()->brovanStaticModel() : nullptr;
}

} // namespace

// Pairs procedures and investigations by position, so the order of BASE_PROCEDURES decides which
// investigation unlocks which statistics. Reordering either list changes the unlocks without a
// compile error.
UIManagementStatisticsAdapter::UIManagementStatisticsAdapter(Platform::DI::DiContainer& container)
    : container(container) {
    static constexpr std::array<std::string_view, 3> investigations{"STATS_1", "STATS_2", "STATS_3"};
    // The loop stops at the shorter list. With four base procedures and three investigations, the
    // fourth procedure would get no pair and so drop out of the revenue total, the ranking and the
    // procedure list.
    for (std::size_t i = 0;
         i < Brovan::Procedures::ProcedureConstants::BASE_PROCEDURES.size() && i < investigations.size(); ++i)
        procedureInvestigations.push_back(
            {std::string(Brovan::Procedures::ProcedureConstants::BASE_PROCEDURES[i]), std::string(investigations[i])});
}

// The predicate accepts every zone, and the callers narrow the result down by type. Without a
// zones system the list is empty, so their loops find nothing and need no check of their own.
std::vector<Tamsel::Zones::ZoneController*> UIManagementStatisticsAdapter::AllZones() const {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    if (!zones) return {};
    return zones->Find([](const Tamsel::Zones::ZoneController&) { return true; });
}

// Without an investigation system everything counts as locked, which keeps the dependent
// statistics hidden.
bool UIManagementStatisticsAdapter::IsInvestigationUnlocked(const std::string& id) const {
    const auto* investigations = container.TryResolve<Brovan::Investigation::IInvestigationSystem>();
    return investigations && investigations->IsInvestigationUnlocked(id);
}

// The colour library is passed on as resolved, possibly null, and the formatting itself is left to
// ZoneStatsConstants.
std::string UIManagementStatisticsAdapter::Tag(std::string_view colorKey, const std::string& text) const {
    return ZoneStatsConstants::GetManagementColorFormat(container.TryResolve<Core::Game::Utils::IColorLibrary>(),
                                                        colorKey, text);
}

// Sums over the pairs and not over the offices, so a procedure without a pair adds nothing. Unlock
// state plays no part: a type hidden from the menu still counts here.
float UIManagementStatisticsAdapter::GetTotalRevenueValue() const {
    float total = 0.0f;
    for (const ProcedureInvestigation& entry : procedureInvestigations)
        total += GetRevenueForProcedureType(entry.procedure);
    return total;
}

// StaffedOffices picks the offices that count; this method just adds up their rewards.
float UIManagementStatisticsAdapter::GetRevenueForProcedureType(const std::string& procedure) const {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    float revenue = 0.0f;
    if (zones)
        for (const OfficeRoomController* office : ProcedureManagementStatProvider::StaffedOffices(*zones, procedure))
            revenue += office->GetReward();
    return revenue;
}

// Covers hired employees without the lawyers, who have their own total. An empty entry or an
// employee without a model is skipped and adds nothing.
float UIManagementStatisticsAdapter::GetTotalEmployeesSalariesValue() const {
    const auto* employees = container.TryResolve<Brovan::Employees::EmployeesSystem>();
    float total = 0.0f;
    if (employees)
        for (const auto& [id, employee] : employees->HiredEmployees())
            if (const auto* model = employee ? employee->brovanModel() : nullptr)
                total += static_cast<float>(model->brovanStaticModel.salary);
    return total;
}

// Each salary is rounded before it is added, halves away from zero. Two salaries of 10.5 therefore
// give 11 + 11 = 22, not 21.
std::int64_t UIManagementStatisticsAdapter::GetTotalLawyersSalariesValue() const {
    const auto* lawyers = container.TryResolve<Lawyers::LawyersSystem>();
    std::int64_t total = 0;
    if (lawyers)
        for (const auto& [id, lawyer] : lawyers->HiredLawyers())
            if (lawyer) total += static_cast<std::int64_t>(std::llround(lawyer->GetSalary()));
    return total;
}

// Counts lawyers who have no office, with the same rounding per lawyer as the full lawyers' total.
// The amount is already part of that total, so subtracting both from revenue would charge these
// lawyers twice.
std::int64_t UIManagementStatisticsAdapter::GetTotalFreeLawyersCostValue() const {
    const auto* lawyers = container.TryResolve<Lawyers::LawyersSystem>();
    std::int64_t total = 0;
    if (lawyers)
        for (const auto& [id, lawyer] : lawyers->HiredLawyers())
            if (lawyer && !lawyer->Office()) total += static_cast<std::int64_t>(std::llround(lawyer->GetSalary()));
    return total;
}

// The plus is fixed text, so a revenue of zero carries it too.
std::string UIManagementStatisticsAdapter::GetTotalRevenue() const {
    return Tag(ZoneStatsConstants::POSITIVE_COLOR_KEY_ID, "+" + Money(GetTotalRevenueValue()));
}

// Despite the name, lawyers are included. This makes the text cover the same salaries that
// GetBalancePerHour subtracts.
std::string UIManagementStatisticsAdapter::GetTotalEmployeesSalaries() const {
    const double total = static_cast<double>(GetTotalLawyersSalariesValue()) + GetTotalEmployeesSalariesValue();
    return Tag(ZoneStatsConstants::NEGATIVE_COLOR_KEY_ID, "-" + Money(total));
}

std::string UIManagementStatisticsAdapter::GetTotalFreeLawyersCost() const {
    return Tag(ZoneStatsConstants::NEGATIVE_COLOR_KEY_ID,
               "-" + Money(static_cast<double>(GetTotalFreeLawyersCostValue())));
}

// Revenue minus both salary totals, taken from the raw values and not from the formatted texts.
std::string UIManagementStatisticsAdapter::GetBalancePerHour() const {
    // The cast drops the fraction towards zero before the sign is tested. Revenue 100 with
    // salaries of 60.5 and 40 gives -0.5, which becomes 0 and is shown as positive.
    const auto balance =
        static_cast<std::int64_t>(static_cast<double>(GetTotalRevenueValue()) - GetTotalEmployeesSalariesValue() -
                                  static_cast<double>(GetTotalLawyersSalariesValue()));
    if (balance >= 0) return Tag(ZoneStatsConstants::POSITIVE_COLOR_KEY_ID, "+" + Money(static_cast<double>(balance)));
    // No minus is prepended, unlike in the salary texts, because the value handed to Money is
    // itself negative.
    return Tag(ZoneStatsConstants::NEGATIVE_COLOR_KEY_ID, Money(static_cast<double>(balance)));
}

std::string UIManagementStatisticsAdapter::GetBestProcedureRentability() const {
    std::string best;
    float bestValue = static_cast<float>(INT_MIN);
    for (const ProcedureInvestigation& entry : procedureInvestigations) {
        const float revenue = GetRevenueForProcedureType(entry.procedure);
        // The empty check lets the first pair in whatever its revenue. After that the comparison
        // is strict: revenues of 0, 300 and 300 select the second procedure, and three zeros
        // select the first.
        if (best.empty() || revenue > bestValue) {
            best = entry.procedure;
            bestValue = revenue;
        }
    }
    return best;
}

std::string UIManagementStatisticsAdapter::GetRentabilityProcedureType() const {
    return GetProcedureTypeLabel(GetBestProcedureRentability());
}

// Keeps the order of the pairs, which is that of BASE_PROCEDURES.
std::vector<std::string> UIManagementStatisticsAdapter::GetProcedureTypes() const {
    std::vector<std::string> types;
    for (const ProcedureInvestigation& entry : procedureInvestigations)
        if (IsInvestigationUnlocked(entry.investigation)) types.push_back(entry.procedure);
    return types;
}

bool UIManagementStatisticsAdapter::StatisticsForProcedureAreUnlocked(const std::string& procedure) const {
    for (const ProcedureInvestigation& entry : procedureInvestigations)
        if (entry.procedure == procedure) return IsInvestigationUnlocked(entry.investigation);
    // A procedure without a pair is reported as locked.
    return false;
}

// The procedure goes into the text key with its case unchanged, whereas GetProductionTypeLabel
// converts to upper case first.
std::string UIManagementStatisticsAdapter::GetProcedureTypeLabel(const std::string& procedure) const {
    return Localization::GetText(Platform::FillPlaceholders(UI_MARKETING_PROCEDURE_FORMAT, {procedure}), UI_SHEET);
}

// Takes the first match in the order the zones system returns. Staffing is not looked at, so an
// office that earns nothing in the revenue figures can still supply the icon and stats.
OfficeRoomController* UIManagementStatisticsAdapter::FirstOffice(const std::string& procedure) const {
    for (Tamsel::Zones::ZoneController* zone : AllZones())
        if (auto* office = dynamic_cast<OfficeRoomController*>(zone))
            if (office->ProcedureType() == procedure) return office;
    return nullptr;
}

StorageRoomController* UIManagementStatisticsAdapter::FirstStorageRoom(const std::string& documentId) const {
    for (Tamsel::Zones::ZoneController* zone : AllZones())
        if (auto* room = dynamic_cast<StorageRoomController*>(zone))
            if (room->DocumentId() == documentId) return room;
    return nullptr;
}

// Compares the type in the zone's template, so it serves types that have no controller class named
// here. Zones that are not Brovan zones are passed over.
BrovanZoneController* UIManagementStatisticsAdapter::FirstZoneOfType(const std::string& zoneType) const {
    for (Tamsel::Zones::ZoneController* zone : AllZones())
        if (auto* game = dynamic_cast<BrovanZoneController*>(zone))
            if (game->Model().Template().zoneType == zoneType) return game;
    return nullptr;
}

// Accepts null, so callers can hand over the result of a search directly; no zone or no stats
// service gives an empty list.
std::vector<StatModel> UIManagementStatisticsAdapter::ManagementStats(BrovanZoneController* zone) const {
    auto* stats = container.TryResolve<IZonesStatsService>();
    return zone && stats ? stats->GetManagementStatsForZone(*zone) : std::vector<StatModel>{};
}

std::string UIManagementStatisticsAdapter::GetProcedureTypeIcon(const std::string& procedure) const {
    const OfficeRoomController* office = FirstOffice(procedure);
    const auto* row = office ? Row(*office) : nullptr;
    return row ? row->zoneIcon : std::string();
}

std::vector<StatModel> UIManagementStatisticsAdapter::GetProcedureTypeStats(const std::string& procedure) const {
    return ManagementStats(FirstOffice(procedure));
}

// Lists the documents of built storage rooms, each once, in order of first appearance. Built rooms
// holding A, B and A give A, B.
std::vector<std::string> UIManagementStatisticsAdapter::GetProductionTypes() const {
    std::vector<std::string> types;
    for (Tamsel::Zones::ZoneController* zone : AllZones())
        if (const auto* room = dynamic_cast<const StorageRoomController*>(zone))
            if (room->IsBuilt() && std::find(types.begin(), types.end(), room->DocumentId()) == types.end())
                types.push_back(room->DocumentId());
    return types;
}

// The document name is put in upper case to fit the key pattern, so "paper" looks up
// UI_PAPER_NAME.
std::string UIManagementStatisticsAdapter::GetProductionTypeLabel(const std::string& type) const {
    return Localization::GetText(Platform::FillPlaceholders(UI_NAME_FORMAT, {Upper(type)}), UI_SHEET);
}

std::string UIManagementStatisticsAdapter::GetProductionTypeIcon(const std::string& type) const {
    const StorageRoomController* room = FirstStorageRoom(type);
    const auto* row = room ? Row(*room) : nullptr;
    return row ? row->zoneIcon : std::string();
}

std::string UIManagementStatisticsAdapter::GetProductionTypeCapacityAmount(const std::string& type) const {
    const StorageRoomController* room = FirstStorageRoom(type);
    // HasStorage is tested before Storage is used, and a missing room or storage reads as "0".
    return std::to_string(room && room->HasStorage() ? room->Storage().Capacity() : 0);
}

std::string UIManagementStatisticsAdapter::GetProductionTypeCapacityPercentage(const std::string& type) const {
    const StorageRoomController* room = FirstStorageRoom(type);
    const std::int64_t capacity = room && room->HasStorage() ? room->Storage().Capacity() : 0;
    const std::int64_t stored = room && room->HasStorage() ? room->Storage().GetTotalStoredElements() : 0;
    // Whole-number arithmetic, so that 91 of 100 is 91 % and not the next percent up.
    const std::int64_t percent = capacity > 0 ? (std::max<std::int64_t>(stored, 0) * 100 + capacity - 1) / capacity : 0;
    // The limit itself is still positive: 180 of 200 is 90 %, while 181 of 200 is 90.5 %, rounds
    // up to 91 and turns negative. The percentage is not capped, so 250 of 200 reads 125 %.
    const std::string_view color = percent > POSITIVE_CAPACITY_PERCENTAGE ? ZoneStatsConstants::NEGATIVE_COLOR_KEY_ID
                                                                          : ZoneStatsConstants::POSITIVE_COLOR_KEY_ID;
    return Tag(color, "(" + std::to_string(percent) + "%)");
}

std::vector<StatModel> UIManagementStatisticsAdapter::GetProductionTypeStats(const std::string& type) const {
    return ManagementStats(FirstStorageRoom(type));
}

std::string UIManagementStatisticsAdapter::GetProductionTypeLevel(const std::string& type) const {
    const StorageRoomController* room = FirstStorageRoom(type);
    return std::to_string(room ? room->Model().level : 0);
}

// Reception comes before delivery. The two appear for different reasons: reception through an
// investigation, delivery through a built booth. The icon and stats methods compare such a string
// with the zone type in the templates.
std::vector<std::string> UIManagementStatisticsAdapter::GetCustomerServiceTypes() const {
    std::vector<std::string> types;
    if (StatisticsForReceptionAreUnlocked()) types.emplace_back(ZoneStatsConstants::RECEPTION);
    if (ShouldShowDeliveryStatistics()) types.emplace_back(ZoneStatsConstants::DELIVERY_ROOM);
    return types;
}

bool UIManagementStatisticsAdapter::StatisticsForReceptionAreUnlocked() const {
    return IsInvestigationUnlocked(std::string(RECEPTION_INVESTIGATION));
}

// One built booth is enough; a booth that exists but is not built does not count.
bool UIManagementStatisticsAdapter::ShouldShowDeliveryStatistics() const {
    for (Tamsel::Zones::ZoneController* zone : AllZones())
        if (const auto* booth = dynamic_cast<const DeliveryBoothController*>(zone))
            if (booth->IsBuilt()) return true;
    return false;
}

std::string UIManagementStatisticsAdapter::GetCustomerServiceTypeLabel(const std::string& type) const {
    return GetProductionTypeLabel(type);
}

std::string UIManagementStatisticsAdapter::GetCustomerServiceTypeIcon(const std::string& type) const {
    const BrovanZoneController* zone = FirstZoneOfType(type);
    const auto* row = zone ? Row(*zone) : nullptr;
    return row ? row->zoneIcon : std::string();
}

std::vector<StatModel> UIManagementStatisticsAdapter::GetCustomerServiceTypeStats(const std::string& type) const {
    return ManagementStats(FirstZoneOfType(type));
}

// The reward of this one office, without the staffing filter that GetRevenueForProcedureType
// applies.
float UIManagementStatisticsAdapter::GetOfficeRevenue(const OfficeRoomController& office) const {
    return office.GetReward();
}

} // namespace Tamsel::Brovan::Game::Zones
