#pragma once

namespace Tamsel::Brovan::Video {

// Told when the profit boost gains time and when it runs out.
class IVideoProfitsEventsListener {
public:
    virtual ~IVideoProfitsEventsListener() = default;
    virtual void OnBonusTimeDepleted() = 0;
    virtual void OnBonusTimeAdded() = 0;
};

// Nobody to tell (the game's header refresh binds its own).
class DefaultVideoProfitsEventsListener : public IVideoProfitsEventsListener {
public:
    void OnBonusTimeDepleted() override {}
    void OnBonusTimeAdded() override {}
};

} // namespace Tamsel::Brovan::Video
