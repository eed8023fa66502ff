#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
class Sprite;
} // namespace Platform::Engine
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
class SeasonController;
struct SeasonPrizeModel;
struct SeasonStaticModel;
} // namespace Tamsel::Brovan::Season
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}
namespace Tamsel::Brovan::Game::Zones {
class MeetingRoomController;
}

namespace Tamsel::Brovan::Game::Season::Features {

// While a season with "PROCEDURES" is active, the firm handles the season's own procedure type: its clients come
// like any other, only to offices whose lawyer serves the season, and each procedure of the type earns season
// points, held back while the points already reach the next trial of the season's case. Outside the active
// season the type is gone and its clients leave.
class SeasonProceduresFeature : public Brovan::Season::ISeasonProceduresFeature {
public:
    static constexpr const char* ICON_FORMAT = "icon_attribute_{0}";

    struct Collaborators {
        const Brovan::Season::ISeasonsSystem& seasons;
        const Tamsel::Zones::IZonesSystem& zones;
        const Tutorial::IBrovanTutorialsHelper& tutorials;
        Platform::Engine::Random& random;
        // None where no sprites are served.
        Core::Game::AssetsProviders::IAssetProvider* assets;
    };

    explicit SeasonProceduresFeature(Collaborators collaborators) : c(collaborators) {}
    explicit SeasonProceduresFeature(Platform::DI::DiContainer& container);

    bool IsFeatureActive() const override;
    // The current season row's; empty without a season.
    std::string SeasonProcedureType() const override;
    std::string SeasonProcedureId() const;
    std::vector<std::string> GetProcedureTypes() const override;
    std::string GetSeasonClientId(const std::string& procedureType) const override;
    bool ShouldClientExitReception(const Brovan::Zones::IZoneClient& client) const override;
    void OnOfficeProcedureFinished(const std::string& procedureType) override;
    bool HasClientFromSeason(const Brovan::Zones::IOfficeRoom& office) const override;
    std::string CheckProcedureIdOverride(const std::string& defaultId,
                                         const Brovan::Zones::IOfficeRoom& office) const override;
    std::string CheckProcedureTypeOverride(const std::string& defaultType,
                                           const Brovan::Zones::IOfficeRoom& office) const override;
    // Forced by the tutorial lock, else by the row's chance for a spin's or a draft's lawyer.
    void CheckLawyerSeasonalProcedure(Brovan::Zones::IOfficeLawyer& lawyer) override;
    bool ShouldClientExitOffice(const Brovan::Zones::IOfficeLawyer* officeLawyer,
                                const Brovan::Zones::IZoneClient& client) const override;

    // The feature is active and the first built meeting room holds an open case.
    bool ShouldAddSeasonalProcedure() const;
    // Unless the first built meeting room's open case has its trial's points already.
    bool CanAddPointsToSeason() const;
    // The goal of the track's step whose clues complete the case's current phase; 0 when none does.
    static double GetPointsForTrial(const std::vector<Brovan::Season::SeasonPrizeModel>& prizes,
                                    std::size_t cluesNeeded);
    // The lawyer serves the active season.
    bool ShouldLawyerShowIcon(const Brovan::Zones::IOfficeLawyer& lawyer) const;
    // "icon_attribute_" and the season's type in lower case, while the feature is active.
    std::optional<std::string> GetProcedureIconName() const;
    std::shared_ptr<Platform::Engine::Sprite> GetProcedureIcon() const;

private:
    const Brovan::Season::SeasonStaticModel* Row() const;
    bool ServesCurrentSeason(const Brovan::Zones::IOfficeLawyer* lawyer) const;
    Zones::MeetingRoomController* FirstBuiltMeetingRoom() const;

    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Season::Features
