#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform::Engine {
class World;
}
namespace Platform::View {
class LoopbackPage;
}
namespace Tamsel::Core {
class Kernel;
}
namespace Tamsel::Brovan::Game::View {
class GameView;
}

namespace Brovan::App {

// The runner's --view: the page on 127.0.0.1 that a person at this desktop opens to watch the game and play it
// with the mouse and the Escape key, answered by the frames of the run; and Ctrl-C as the quit notice.
class ViewOption {
public:
    ViewOption();
    ~ViewOption();
    ViewOption(const ViewOption&) = delete;
    ViewOption& operator=(const ViewOption&) = delete;

    // Serves the page from the data's View folder on the port (0 for a free one); false, with a line on stderr,
    // when it cannot listen.
    // `kernel` gives the kernel of the moment (a restart makes another).
    bool Start(Platform::Engine::World& world, std::function<const Tamsel::Core::Kernel*()> kernel, int port);
    // The address with its token, to print.
    std::string Address() const;

    // Ctrl-C asks the run to end as the app's quit notice does; a second one ends the process at once.
    static void CatchInterrupt();
    static bool InterruptAsked();

private:
    std::unique_ptr<Platform::View::LoopbackPage> page;
    std::unique_ptr<Tamsel::Brovan::Game::View::GameView> view;
};

} // namespace Brovan::App
