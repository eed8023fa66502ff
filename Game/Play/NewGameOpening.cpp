#include "Game/Play/NewGameOpening.h"

#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/LawyerSystemUIAdapter.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Brovan::Game::Play {

using Platform::Engine::Log;

namespace {

// The built offices that have no lawyer, in the registry's order.
std::vector<Brovan::Zones::ILawyerOffice*> OfficesWithoutLawyer(const Tamsel::Zones::IZonesSystem& zones) {
    std::vector<Brovan::Zones::ILawyerOffice*> offices;
    for (Tamsel::Zones::ZoneController* zone : zones.Find([](const Tamsel::Zones::ZoneController& z) {
             const auto* office = dynamic_cast<const Brovan::Zones::ILawyerOffice*>(&z);
             return office && z.IsBuilt() && !office->Lawyer();
         }))
        offices.push_back(dynamic_cast<Brovan::Zones::ILawyerOffice*>(zone));
    return offices;
}

// The candidate of the draft not hired yet with the lowest ideal salary (the first among equals), hired at that
// salary as the draft menu offers it: a new firm's first office earns little, and a dear lawyer would eat it.
Lawyers::LawyerController* HireFromDraft(Platform::DI::DiContainer& game) {
    auto* draft = game.TryResolve<Lawyers::LawyerDraftSystem>();
    auto* hiring = game.TryResolve<Lawyers::ILawyerHiringSystem>();
    if (!draft || !hiring) return nullptr;
    std::vector<std::pair<double, Lawyers::LawyerDraftCandidate*>> open;
    for (const auto& candidate : draft->DraftCandidates())
        if (candidate && !candidate->Hired() && !candidate->OfferReceived())
            open.emplace_back(hiring->GetIdealSalaryForCandidate(*candidate), candidate.get());
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [salary, candidate] : open)
        if (candidate->MakeOffer(salary)) return &candidate->Candidate();
    return nullptr;
}

} // namespace

bool NewGameOpening::IsNewGame(Platform::DI::DiContainer& game) {
    const auto* lawyers = game.TryResolve<Lawyers::LawyersSystem>();
    const auto* employees = game.TryResolve<Brovan::Employees::EmployeesSystem>();
    if (!lawyers || !employees) return false;
    return lawyers->HiredLawyers().empty() &&
           employees->Find([](const Brovan::Employees::EmployeeController&) { return true; }).empty();
}

NewGameOpening::Result NewGameOpening::Play(Platform::DI::DiContainer& game) {
    Result result;
    if (!IsNewGame(game)) return result;
    auto* staff = game.TryResolve<Game::Employees::UIEmployeesAdapter>();
    auto* lawyers = game.TryResolve<Lawyers::LawyersSystem>();
    auto* placing = game.TryResolve<Lawyers::LawyerSystemUIAdapter>();
    auto* zones = game.TryResolve<Tamsel::Zones::IZonesSystem>();
    if (!staff || !lawyers || !placing || !zones) {
        Log::Error("#Opening# the game lacks the staff or lawyers menus; nobody is hired");
        return result;
    }
    result.played = true;
    for (const std::string& type : staff->GetEmployeeTypes())
        while (staff->GetEmployeesHiredByType(type) < staff->GetMaxEmployeesByType(type)) {
            const std::int32_t before = staff->GetEmployeesHiredByType(type);
            staff->HireEmployee(type);
            if (staff->GetEmployeesHiredByType(type) == before) {
                Log::Warning("#Opening# could not hire " + type);
                break;
            }
            ++result.employeesHired;
        }
    for (Brovan::Zones::ILawyerOffice* office : OfficesWithoutLawyer(*zones)) {
        Lawyers::LawyerController* lawyer = HireFromDraft(game);
        if (lawyer) {
            ++result.lawyersFromDraft;
        } else {
            lawyer = lawyers->CreateLawyerForDraft(Lawyers::LawyerDraftSystem::DRAFT_PREFIX);
            if (lawyer && !lawyers->AddLawyer(*lawyer)) {
                lawyers->FireLawyer(*lawyer);
                lawyer = nullptr;
            }
        }
        if (!lawyer) {
            Log::Warning("#Opening# no lawyer could be hired for an office");
            break;
        }
        placing->AssignLawyerToOfficeRoom(*office, *lawyer);
        ++result.lawyersPlaced;
    }
    if (auto* ui = game.TryResolve<UI::IBrovanUISystem>()) ui->ShowMainMenu({});
    return result;
}

} // namespace Tamsel::Brovan::Game::Play
