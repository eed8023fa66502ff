#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Platform::Engine {

class World;

// The application's life-cycle notices: going to the background and coming back (pause), losing and regaining
// the focus, and quitting. The runner and tests drive them; listeners hear each change at once, on the main
// thread, in the order they were added; a listener added during a notice first hears the next one, and one
// removed is not called again, also during the notice under way. A notice that changes nothing (pausing while paused)
// is not sent; quitting is sent once. One per world: ApplicationEvents::Of(world).
class ApplicationEvents {
public:
    using Listener = std::function<void(bool)>;

    explicit ApplicationEvents(World& world);
    static ApplicationEvents& Of(World& world);

    // Driving.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

    bool isPaused() const { return paused; }
    bool isFocused() const { return focused; }
    bool isQuitting() const { return quitting; }

    // `paused` true when the application goes to the background, false when it returns.
    int AddPauseListener(Listener listener);
    int AddFocusListener(Listener listener);
    int AddQuitListener(std::function<void()> listener);
    void RemoveListener(int id);

private:
    enum class Kind { Pause, Focus, Quit };
    struct Entry {
        int id;
        Kind kind;
        Listener call;
        bool removed = false;
    };

    int Add(Kind kind, Listener listener);
    void Send(Kind kind, bool value);

    std::vector<std::shared_ptr<Entry>> listeners;
    int nextId = 1;
    bool paused = false;
    bool focused = true;
    bool quitting = false;
};

} // namespace Platform::Engine
