#pragma once

namespace Tamsel::Brovan::Video {

// Whether the player owns the no-ads perk.
class IVideoNoAdsService {
public:
    virtual ~IVideoNoAdsService() = default;
    virtual bool HasUnlockedNoAds() const = 0;
};

// No perk to own (the game binds its own, over the managers).
class DefaultVideoNoAdsService : public IVideoNoAdsService {
public:
    bool HasUnlockedNoAds() const override { return false; }
};

} // namespace Tamsel::Brovan::Video
