#pragma once

#include "Modules/Video/Runtime/Primary/VideoProfitsSaveModel.h"

namespace Tamsel::Brovan::Video {

// The timed profit boost that rewarded videos give: each video adds time up to a limit, and the time runs down
// in play and over the time away.
class IVideoProfitsService {
public:
    virtual ~IVideoProfitsService() = default;
    virtual VideoProfitsSaveModel GeneratePersistentData() const = 0;
    // Nothing for a null record.
    virtual void LoadPersistentData(const VideoProfitsSaveModel* profitSaveModel) = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual float GetProfitsLimitTime() const = 0;
    virtual float GetProfitsRemainingTime() const = 0;
    // The boost's share while time is left, else 0.
    virtual float GetProfitsBonus() const = 0;
    virtual int GetProfitsBonusPercent() const = 0;
    virtual void ClearTimeLeft() = 0;
    virtual void OnProfitVideoWatched() = 0;
};

} // namespace Tamsel::Brovan::Video
