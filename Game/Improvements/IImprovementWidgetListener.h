#pragma once

namespace Tamsel::Brovan::Game::Improvements {

// An improvement row of a zone menu, told when its level was bought and when a prize claim has ended.
class IImprovementWidgetListener {
public:
    virtual ~IImprovementWidgetListener() = default;
    virtual void OnImproveLevelUp() = 0;
    virtual void OnRewardReceived() = 0;
};

} // namespace Tamsel::Brovan::Game::Improvements
