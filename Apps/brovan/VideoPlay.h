#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// A rewarded video asked for as its button would ask, and the videos' lines of the summary.
class VideoPlay {
public:
    // The places of the game that offer a video.
    static const std::vector<std::string>& Contexts();

    explicit VideoPlay(Platform::Engine::World& world);
    ~VideoPlay();
    VideoPlay(const VideoPlay&) = delete;
    VideoPlay& operator=(const VideoPlay&) = delete;

    // Asks the game's video service for a video of that context; its answer is printed when it comes, and a
    // watched "MULTIPLIER" video adds its profit boost as the video-multiplier widget does. False, with a line
    // on stderr, when the game scene has no video service.
    bool Ask(const std::string& context);
    // Today's videos and the cap, every video watched on the device, the no-ads perk and the boost left.
    void PrintSummary(Platform::DI::DiContainer& project) const;

private:
    struct Request;
    Platform::DI::DiContainer* Game() const;

    Platform::Engine::World& world;
    std::unique_ptr<Request> request;
};

} // namespace Brovan::App
