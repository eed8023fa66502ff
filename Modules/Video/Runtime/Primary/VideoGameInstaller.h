#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Video {

// The profit boost with its listener (a do-nothing one unless the game bound its own), single instances.
class VideoGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Video
