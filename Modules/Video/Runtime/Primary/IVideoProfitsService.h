#pragma once

namespace Tamsel::Brovan::Video {

// The timed profit boost that rewarded videos give.
class IVideoProfitsService {
public:
    virtual ~IVideoProfitsService() = default;
    // The boost's share while time is left, else 0.
    virtual float GetProfitsBonus() const = 0;
};

} // namespace Tamsel::Brovan::Video
