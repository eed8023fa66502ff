#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Video {

// The video service's game ports (the no-ads perk, the events proxy, the analytics), the profit boost and its
// listener, single instances.
class VideoGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Video
