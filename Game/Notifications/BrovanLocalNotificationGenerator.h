#pragma once

#include "Core/Game/Notifications/LocalPushNotificationGenerator.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Tamsel::Brovan::Game::Notifications {

// The game's local notifications, asked each time the app loses the focus or quits, at most one of each:
// - "ZONE_BUILDING_ENDED" when the earliest construction under way ends;
// - "GACHA_AVAILABLE" when the spin "LAWYER_GACHA_SPIN_PREMIUM_LOW" may be launched for free, more than a
//   minute ahead (a spin without a free launch gives none);
// - "DRAFT_NEXT_ROLL" when the lawyer draft rolls, more than a minute ahead;
// - "INVESTIGATION_ENDED" when the earliest investigation in progress that ends more than a minute ahead ends.
// Titles and texts are the key followed by "_TITLE" and "_TICKER" in the sheet "NATIVE". The systems come from
// the game scene's context; a step that fails (a system missing) ends the walk with what was found before.
class BrovanLocalNotificationGenerator : public Tamsel::Notifications::LocalPushNotificationGenerator {
public:
    static constexpr const char* ZoneBuildingEnded = "ZONE_BUILDING_ENDED";
    static constexpr const char* GachaAvailable = "GACHA_AVAILABLE";
    static constexpr const char* DraftNextRoll = "DRAFT_NEXT_ROLL";
    static constexpr const char* InvestigationEnded = "INVESTIGATION_ENDED";
    static constexpr const char* FreeSpinId = "LAWYER_GACHA_SPIN_PREMIUM_LOW";
    static constexpr const char* Sheet = "NATIVE";
    // Waits up to this many seconds are not worth a notification (the construction's excepted).
    static constexpr double MinSecondsAhead = 60.0;

    // What the notifications are made from, each read when its step comes; a source may throw.
    struct Sources {
        // The remaining seconds of each construction under way.
        std::function<std::vector<float>()> buildTimesLeft;
        std::function<std::int32_t()> secondsToFreeSpin;
        std::function<float()> draftTimeLeft;
        // The time left of each investigation in progress.
        std::function<std::vector<float>()> investigationTimesLeft;
        // The device's wall-clock time.
        std::function<Platform::DateTime()> localNow;
    };

    void Inject(Platform::DI::DiContainer& container) override;
    std::optional<Notifications> GenerateNotifications() override;

    // The game scene's zones, spins, draft and investigations, and the device clock, resolved at once (a missing
    // one throws).
    static Sources SourcesOf(Platform::DI::DiContainer& container);
    // Never absent: empty when nothing is due, what was made before a failing step when one fails.
    static Notifications Generate(const std::function<Sources()>& sources);

private:
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::Notifications
