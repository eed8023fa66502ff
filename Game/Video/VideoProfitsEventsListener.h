#pragma once

#include "Modules/Video/Runtime/Secondary/IVideoProfitsEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Video {

// The profit boost gained or lost its time: the header shows the firm's figures anew (prestige, currencies,
// builders, season points). The UI system is looked up at the event.
class VideoProfitsEventsListener : public IVideoProfitsEventsListener {
public:
    explicit VideoProfitsEventsListener(Platform::DI::DiContainer& container) : container(container) {}

    void OnBonusTimeDepleted() override { RefreshHeader(); }
    void OnBonusTimeAdded() override { RefreshHeader(); }

private:
    void RefreshHeader();

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Video
