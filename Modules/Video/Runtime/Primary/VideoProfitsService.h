/*
 * Declares the profit boost, whose whole state is one save record. Saving copies that record out
 * and loading replaces it, while the bonus is worked out from the time left at each call.
 */
#pragma once

#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Video {

class IVideoProfitsEventsListener;

// Each "MULTIPLIER" video adds VIDEO_PROFITS_TIME_PER_VIDEO seconds of boost, up to VIDEO_PROFITS_LIMIT_TIME.
class VideoProfitsService : public IVideoProfitsService {
public:
    static constexpr float VIDEO_PROFITS_TIME_PER_VIDEO = 600.0f;
    static constexpr float VIDEO_PROFITS_LIMIT_TIME = 3600.0f;
    // A share, not a percentage: 0.5 is reported as 50 by GetProfitsBonusPercent, whether or not
    // time is left.
    static constexpr float VIDEO_PROFITS_PERCENTAGE_BONUS = 0.5f;

    // Without a listener nobody is told.
    explicit VideoProfitsService(IVideoProfitsEventsListener* listener = nullptr) : listener(listener) {}
    explicit VideoProfitsService(Platform::DI::DiContainer& container);

    VideoProfitsSaveModel GeneratePersistentData() const override { return record; }
    void LoadPersistentData(const VideoProfitsSaveModel* profitSaveModel) override;
    void Tick(float deltaTime) override;
    float GetProfitsLimitTime() const override { return VIDEO_PROFITS_LIMIT_TIME; }
    float GetProfitsRemainingTime() const override { return record.remainingTime; }
    float GetProfitsBonus() const override;
    int GetProfitsBonusPercent() const override;
    // Does not tell the listener, unlike time running out in Tick.
    void ClearTimeLeft() override { record.remainingTime = 0.0f; }
    void OnProfitVideoWatched() override;

private:
    // Not owned and may be null; when set, it must outlive this service.
    IVideoProfitsEventsListener* listener;
    VideoProfitsSaveModel record;
};

} // namespace Tamsel::Brovan::Video
