#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Video {

// Binds the video service, one instance.
class VideoModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Video
