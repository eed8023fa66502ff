/*
 * Builds the four untitled rows of a reception's zone menu. Three of them come from one sum over
 * the built booths, the fourth from the room's own queue. The texts carry no colour tags, unlike
 * those of the management list.
 */
#include "Game/Zones/Stats/ReceptionStatProvider.h"

#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "packages/queue/Runtime/Primary/QueueController.h"

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;

std::vector<StatModel> ReceptionStatProvider::GetStats(ReceptionController& room) {
    // Empty booths raise only `all`, so three built booths with two receptionists show as 2/3 and
    // only two add to the rate.
    const auto booths = T::SumStaffed(T::BuiltChildren<ReceptionBoothController>(room), Hour(),
                                      [](const ReceptionBoothController& booth) { return booth.GetJobDuration(); });
    // Either the sub-controller or its queue may be absent; both cases leave a null line.
    const Tamsel::Queue::QueueController* line =
        room.HasQueueSubController() ? room.GetZoneQueueSubController().Queue() : nullptr;
    // Without a line both figures fall back to 0 and the row stays in the list as 0/0.
    const std::int64_t waiting = line ? line->QueueCount() : 0;
    const std::int64_t places = line ? line->Capacity() : 0;
    return {
        {std::string(C::RECEPTION_HOURLY_PROCESSED_CLIENTS_ICON), T::PerHour(T::Opt2(booths.perHour))},
        {std::string(C::RECEPTION_QUEUE_ICON), T::N0(waiting) + "/" + T::N0(places)},
        {std::string(C::RECEPTION_WORKERS_ICON), T::N0(booths.staffed) + "/" + T::N0(booths.all)},
        {std::string(C::COST_ICON), "-" + T::PerHour(T::N0(booths.salaries))},
    };
}

} // namespace Tamsel::Brovan::Game::Zones
