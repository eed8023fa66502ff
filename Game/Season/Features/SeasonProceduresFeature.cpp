/*
 * Decides how the current season's procedure type enters the firm's daily work, and feeds finished
 * procedures back as season points. Answers are worked out on each call from the season's static
 * row, the meeting room's case and the office or lawyer passed in; nothing is cached here. Row()
 * may be null, so methods either test it or first ask IsFeatureActive(), relying on an active
 * feature to imply a current season. That makes the order of the conditions below matter.
 */
#include "Game/Season/Features/SeasonProceduresFeature.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureConstants.h"
#include "Modules/Season/Runtime/Primary/DefaultSeasonProceduresFeature.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Primary/SeasonFeaturesConstants.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeLawyer.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeRoom.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Sprite.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Season::Features {

using Brovan::Season::DefaultSeasonProceduresFeature;

// The braces fill Collaborators by position, so their order must match its fields. Four are held
// as references and must outlive this object; only the asset provider is optional.
SeasonProceduresFeature::SeasonProceduresFeature(Platform::DI::DiContainer& container)
    : SeasonProceduresFeature(Collaborators{
          container.Resolve<Brovan::Season::ISeasonsSystem>(), container.Resolve<Tamsel::Zones::IZonesSystem>(),
          container.Resolve<Tutorial::IBrovanTutorialsHelper>(), container.Resolve<Platform::Engine::Random>(),
          container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>()}) {}

// A borrowed pointer into the current season's model, fetched anew on each call so that a change
// of season is picked up.
const Brovan::Season::SeasonStaticModel* SeasonProceduresFeature::Row() const {
    const Brovan::Season::SeasonController* season = c.seasons.CurrentSeason();
    return season ? &season->Model().StaticModel() : nullptr;
}

bool SeasonProceduresFeature::IsFeatureActive() const {
    return c.seasons.IsFeatureActive(Brovan::Season::SeasonFeaturesConstants::PROCEDURES_FEATURE);
}

// Tests only for a row, not for the feature, so the type can still be read while the season is
// waiting or over.
std::string SeasonProceduresFeature::SeasonProcedureType() const {
    const auto* row = Row();
    return row ? row->procedureType : std::string();
}

std::string SeasonProceduresFeature::SeasonProcedureId() const {
    const auto* row = Row();
    return row ? row->procedureId : std::string();
}

Zones::MeetingRoomController* SeasonProceduresFeature::FirstBuiltMeetingRoom() const {
    return c.zones.FindFirst<Zones::MeetingRoomController>(
        [](const Zones::MeetingRoomController& room) { return room.IsBuilt(); });
}

// No built room, no assigned case and a completed case all count the same: there is no open case,
// so the type is not added.
bool SeasonProceduresFeature::ShouldAddSeasonalProcedure() const {
    if (!IsFeatureActive()) return false;
    const Zones::MeetingRoomController* room = FirstBuiltMeetingRoom();
    const Cases::BrovanSpecialCaseController* open = room ? room->AssignedCase() : nullptr;
    return open && !open->Model().Completed;
}

std::vector<std::string> SeasonProceduresFeature::GetProcedureTypes() const {
    std::vector<std::string> types = DefaultSeasonProceduresFeature::BaseTypes();
    // A true answer already includes the active check, which is what allows Row() to be
    // dereferenced here.
    if (ShouldAddSeasonalProcedure()) types.push_back(Row()->procedureType);
    return types;
}

std::string SeasonProceduresFeature::GetSeasonClientId(const std::string& procedureType) const {
    return IsFeatureActive() && procedureType == Row()->procedureType ? Row()->clientId : std::string();
}

bool SeasonProceduresFeature::ShouldClientExitReception(const Brovan::Zones::IZoneClient& client) const {
    // Any type outside the base set counts as seasonal, so no row is needed to send such a client
    // away once the season is gone.
    return !DefaultSeasonProceduresFeature::IsBaseType(client.ProcedureType()) && !IsFeatureActive();
}

// Walks the track in order, counting clue steps, and returns the goal at which the count is
// reached. With clue 10, gems 20, clue 30 and two clues needed, the count goes 1, 1, 2 and the
// result is 30.
double SeasonProceduresFeature::GetPointsForTrial(const std::vector<Brovan::Season::SeasonPrizeModel>& prizes,
                                                  std::size_t cluesNeeded) {
    std::size_t clues = 0;
    for (const Brovan::Season::SeasonPrizeModel& prize : prizes) {
        if (prize.type == BrovanSeasonConstants::PRIZE_TYPE_CLUE) ++clues;
        if (clues == cluesNeeded) return prize.goal;
    }
    return 0.0;
}

// The check comes before the points, so one procedure's points may go past the trial's.
bool SeasonProceduresFeature::CanAddPointsToSeason() const {
    const Zones::MeetingRoomController* room = FirstBuiltMeetingRoom();
    const Cases::BrovanSpecialCaseController* open = room ? room->AssignedCase() : nullptr;
    const Brovan::Season::SeasonController* season = c.seasons.CurrentSeason();
    // With no open case there is no trial to wait for, so points are not capped.
    if (!open || open->Model().Completed || !season) return true;
    const Brovan::Cases::CaseStaticModel& row = *open->Model().StaticModel;
    // The first phase needs only its own share of clues, any other phase the whole list. A
    // negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const std::size_t needed = open->Model().Phase == Brovan::Cases::eTRIAL_PHASE::FIRST
                                   ? static_cast<std::size_t>(std::max(row.FirstPhaseCluesCount, 0))
                                   : row.Clues.size();
    // Strictly less: with a goal of 30, 29 points still let a procedure count and 30 do not. A
    // goal of 0, meaning no step completes the phase, holds points back as well.
    return season->Model().seasonPoints < GetPointsForTrial(season->Model().prizes, needed);
}

void SeasonProceduresFeature::OnOfficeProcedureFinished(const std::string& procedureType) {
    // The active check must stay first, as the next condition dereferences Row().
    if (!IsFeatureActive() || procedureType != Row()->procedureType || !CanAddPointsToSeason()) return;
    c.seasons.CurrentSeason()->AddSeasonPoints(Row()->pointsPerProcedure);
}

bool SeasonProceduresFeature::HasClientFromSeason(const Brovan::Zones::IOfficeRoom& office) const {
    const Brovan::Zones::IZoneClient* client = office.Client();
    return client && IsFeatureActive() && client->ProcedureType() == Row()->procedureType;
}

// Uses the same test as the type override below, so an office's procedure id and type switch
// together.
std::string SeasonProceduresFeature::CheckProcedureIdOverride(const std::string& defaultId,
                                                              const Brovan::Zones::IOfficeRoom& office) const {
    return HasClientFromSeason(office) ? Row()->procedureId : defaultId;
}

std::string SeasonProceduresFeature::CheckProcedureTypeOverride(const std::string& defaultType,
                                                                const Brovan::Zones::IOfficeRoom& office) const {
    return HasClientFromSeason(office) ? Row()->procedureType : defaultType;
}

void SeasonProceduresFeature::CheckLawyerSeasonalProcedure(Brovan::Zones::IOfficeLawyer& lawyer) {
    if (!IsFeatureActive()) return;
    const float chance = lawyer.FromGacha() ? Row()->lawyerGachaChance : Row()->lawyerDraftChance;
    // The lock is tested first, so a forced lawyer uses up no random number. Otherwise a chance of
    // 0.25 passes on a draw of 0.2 and fails on 0.4; a lawyer who fails is left unchanged.
    if (c.tutorials.IsLockedByTutorial(Tutorial::eTutorialLock::FORCE_SEASONAL_LAWYER) || chance >= c.random.Value())
        lawyer.SetSeason(Row()->id);
}

// Compares ids only. Callers add the active check, since a lawyer's id can still match the row
// after the season has ended.
bool SeasonProceduresFeature::ServesCurrentSeason(const Brovan::Zones::IOfficeLawyer* lawyer) const {
    const auto* row = Row();
    return lawyer && row && lawyer->Season() == row->id;
}

bool SeasonProceduresFeature::ShouldClientExitOffice(const Brovan::Zones::IOfficeLawyer* officeLawyer,
                                                     const Brovan::Zones::IZoneClient& client) const {
    // Base clients are settled first, so this rule does not remove them even from an office
    // without a lawyer.
    if (DefaultSeasonProceduresFeature::IsBaseType(client.ProcedureType())) return false;
    return !IsFeatureActive() || !ServesCurrentSeason(officeLawyer);
}

bool SeasonProceduresFeature::ShouldLawyerShowIcon(const Brovan::Zones::IOfficeLawyer& lawyer) const {
    return IsFeatureActive() && ServesCurrentSeason(&lawyer);
}

std::optional<std::string> SeasonProceduresFeature::GetProcedureIconName() const {
    if (!IsFeatureActive()) return std::nullopt;
    return Platform::FillPlaceholders(ICON_FORMAT, {Platform::ToLowerAscii(Row()->procedureType)});
}

std::shared_ptr<Platform::Engine::Sprite> SeasonProceduresFeature::GetProcedureIcon() const {
    const std::optional<std::string> name = GetProcedureIconName();
    // A missing name and a missing provider both give a null sprite, so callers must test the
    // result.
    if (!name || !c.assets) return nullptr;
    return c.assets->ProvideResourceByName<Platform::Engine::Sprite>(*name);
}

} // namespace Tamsel::Brovan::Game::Season::Features
