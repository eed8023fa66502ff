/*
 * Turns the waits under way in the game scene into pending local notifications. Inject keeps the
 * container, GenerateNotifications passes Generate a function that resolves the systems, and
 * Generate walks through builds, free spin, draft and investigations in that order. Each wait is
 * read when its step comes, and all the dates count from one reading of the device's time.
 * Resolving happens inside Generate's try block, so a missing system is logged there and doesn't
 * reach the caller.
 */
#include "Game/Notifications/BrovanLocalNotificationGenerator.h"

#include "Core/Game/Notifications/DeviceLocalTime.h"
#include "Game/Gacha/BrovanGachaSpinSystem.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Tamsel::Brovan::Game::Notifications {

using Tamsel::Notifications::PendingNotification;

namespace {

// The key serves both as the stem of the two text keys and as the tracking type. The -1 and the
// false mark a notification without a dictionary entry.
PendingNotification Make(const std::string& key, double secondsAhead, Platform::DateTime localNow) {
    using Platform::Localization::Localization;
    const std::string sheet = BrovanLocalNotificationGenerator::Sheet;
    return PendingNotification(Localization::GetText(key + "_TITLE", sheet),
                               Localization::GetText(key + "_TICKER", sheet), "", key, -1, secondsAhead, localNow,
                               false, "");
}

// The smallest of the times above `floor`, or none.
std::optional<float> SmallestAbove(const std::vector<float>& times, double floor) {
    // The bound is strict: {300, 120, 0} above 0 gives 120, and {30, 400} above 60 gives 400.
    std::optional<float> smallest;
    for (float time : times)
        if (time > floor && (!smallest || time < *smallest)) smallest = time;
    return smallest;
}

} // namespace

void BrovanLocalNotificationGenerator::Inject(Platform::DI::DiContainer& context) {
    // Kept as a plain pointer and used at each later call, so the container must outlive this use.
    container = &context;
    LocalPushNotificationGenerator::Inject(context);
}

std::optional<BrovanLocalNotificationGenerator::Notifications>
BrovanLocalNotificationGenerator::GenerateNotifications() {
    // Before Inject there is nothing to ask, which gives an empty list and not an absent one.
    if (!container) return Notifications{};
    Platform::DI::DiContainer& context = *container;
    return Generate([&context] { return SourcesOf(context); });
}

BrovanLocalNotificationGenerator::Sources BrovanLocalNotificationGenerator::SourcesOf(
    Platform::DI::DiContainer& container) {
    // All five are resolved before any wait is read, so one missing system means no notifications
    // at all, even for builds. The functions below hold references to them and must not be called
    // once the systems are gone.
    auto& zones = container.Resolve<Tamsel::Zones::IZonesSystem>();
    auto& spins = container.Resolve<Gacha::BrovanGachaSpinSystem>();
    auto& draft = container.Resolve<Lawyers::LawyerDraftSystem>();
    auto& investigations = container.Resolve<Brovan::Investigation::IInvestigationSystem>();
    auto& clock = container.Resolve<Platform::Engine::DeviceClock>();
    Sources sources;
    sources.buildTimesLeft = [&zones] {
        std::vector<float> times;
        for (const Zones::BrovanZoneController* zone :
             zones.Find<Zones::BrovanZoneController>([](const Zones::BrovanZoneController& z) { return z.HasBuild(); }))
            times.push_back(zone->Build().RemainingTime());
        return times;
    };
    sources.secondsToFreeSpin = [&spins] { return spins.RemainingTimeToFreeLaunch(FreeSpinId); };
    sources.draftTimeLeft = [&draft] { return draft.TimeLeft(); };
    sources.investigationTimesLeft = [&investigations] {
        // Filtered by `InProgress` first, so the time of an investigation that isn't running never
        // counts as a wait.
        std::vector<float> times;
        for (const Brovan::Investigation::InvestigationController* investigation :
             investigations.FindAll([](const auto& i) { return i.Model().InProgress; }))
            times.push_back(investigation->Model().UnlockTimeLeft);
        return times;
    };
    sources.localNow = [&clock] { return Tamsel::Notifications::DeviceLocalTime::Now(clock); };
    return sources;
}

BrovanLocalNotificationGenerator::Notifications BrovanLocalNotificationGenerator::Generate(
    const std::function<Sources()>& sourcesOf) {
    // Declared outside the try block, so what was added before a throw is still returned.
    Notifications made;
    try {
        const Sources sources = sourcesOf();
        const Platform::DateTime now = sources.localNow();
        // The floor is 0 here: a build that ends in 5 seconds is announced, one with no time left
        // is not.
        if (std::optional<float> build = SmallestAbove(sources.buildTimesLeft(), 0.0))
            made.emplace_back(Make(ZoneBuildingEnded, *build, now));
        // A spin without a free launch waits for ever: no notification for it.
        if (const std::int32_t spin = sources.secondsToFreeSpin();
            spin > MinSecondsAhead && spin != Gacha::BrovanGachaSpinSystem::NEVER)
            made.emplace_back(Make(GachaAvailable, spin, now));
        // Exactly 60 seconds gives no notification, just as for the spin.
        if (const float draft = sources.draftTimeLeft(); draft > MinSecondsAhead)
            made.emplace_back(Make(DraftNextRoll, draft, now));
        // The floor belongs inside the search: taking the smallest time first would let an
        // investigation of 30 seconds hide one of 400.
        if (std::optional<float> investigation = SmallestAbove(sources.investigationTimesLeft(), MinSecondsAhead))
            made.emplace_back(Make(InvestigationEnded, *investigation, now));
    } catch (const std::exception& e) {
        Platform::Engine::Log::Error(
            std::string("#Notifications# The game's notifications stopped at a failing step: ") + e.what());
    }
    return made;
}

} // namespace Tamsel::Brovan::Game::Notifications
