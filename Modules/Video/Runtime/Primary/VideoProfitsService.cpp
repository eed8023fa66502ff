/*
 * Keeps the boost's remaining seconds: watched videos raise them, Tick lowers them, and the
 * listener hears of both additions and depletion.
 */
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"

#include "Modules/Video/Runtime/Secondary/IVideoProfitsEventsListener.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <cmath>

namespace Tamsel::Brovan::Video {

VideoProfitsService::VideoProfitsService(Platform::DI::DiContainer& container)
    : VideoProfitsService(&container.Resolve<IVideoProfitsEventsListener>()) {}

void VideoProfitsService::LoadPersistentData(const VideoProfitsSaveModel* profitSaveModel) {
    if (profitSaveModel) record = *profitSaveModel;
}

void VideoProfitsService::Tick(float deltaTime) {
    // Once at 0 the method stops here, so depletion is announced once and not on every frame.
    if (!(record.remainingTime > 0.0f)) return;
    // The upper cap matters for loaded records, which are taken unchecked: 5000 seconds drop to
    // 3600 on the next running tick.
    record.remainingTime = std::min(std::max(record.remainingTime - deltaTime, 0.0f), VIDEO_PROFITS_LIMIT_TIME);
    if (record.remainingTime <= 0.0f && listener) listener->OnBonusTimeDepleted();
}

float VideoProfitsService::GetProfitsBonus() const {
    return record.remainingTime > 0.0f ? VIDEO_PROFITS_PERCENTAGE_BONUS : 0.0f;
}

int VideoProfitsService::GetProfitsBonusPercent() const {
    return static_cast<int>(std::lround(VIDEO_PROFITS_PERCENTAGE_BONUS * 100.0f));
}

void VideoProfitsService::OnProfitVideoWatched() {
    // With 3300 seconds left, 600 more are cut to 3600; the listener is told even when nothing was
    // gained.
    record.remainingTime =
        std::min(std::max(record.remainingTime + VIDEO_PROFITS_TIME_PER_VIDEO, 0.0f), VIDEO_PROFITS_LIMIT_TIME);
    if (listener) listener->OnBonusTimeAdded();
}

} // namespace Tamsel::Brovan::Video
