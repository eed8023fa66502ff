#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// The one trace the recording doubles write into, so that a test compares the order of calls across them.
// Each call goes in as "<double> <operation>" (e.g. "flags Initialize", "ui Tick", "zones Create COURT_01"). An
// entry in `throwing` makes the call that records it throw after recording. Menus the doubles open close at
// once unless `closeMenusAtOnce` is false; then CloseMenus closes the ones open.
class CallTrace {
public:
    using Strings = std::vector<std::string>;

    CallTrace() = default;
    CallTrace(const CallTrace&) = delete;
    CallTrace& operator=(const CallTrace&) = delete;

    Strings trace;
    std::set<std::string> throwing;
    // Called after each entry is written.
    std::function<void(const std::string&)> observer;
    // The delta times every Tick was given.
    std::vector<float> deltaTimes;
    bool closeMenusAtOnce = true;
    std::vector<std::function<void()>> openMenus;

    void Record(const std::string& entry) {
        trace.push_back(entry);
        if (observer) observer(entry);
        if (throwing.contains(entry)) throw std::runtime_error(entry + " failed");
    }
    // The trace's entries that start with one of the prefixes, in order.
    Strings Only(const std::vector<std::string>& prefixes) const {
        Strings kept;
        for (const std::string& entry : trace)
            for (const std::string& prefix : prefixes)
                if (entry.rfind(prefix, 0) == 0) {
                    kept.push_back(entry);
                    break;
                }
        return kept;
    }
    // A menu opened: `close` runs now, or when CloseMenus is called.
    void OpenMenu(std::function<void()> close) {
        if (closeMenusAtOnce)
            close();
        else
            openMenus.push_back(std::move(close));
    }
    void CloseMenus() {
        std::vector<std::function<void()>> closing;
        closing.swap(openMenus);
        for (auto& close : closing) close();
    }
};

// Writes "<name> <operation>" into a trace.
struct TracePart {
    TracePart(CallTrace& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void Record(const std::string& operation) const { calls.Record(name + " " + operation); }
    void RecordTick(float deltaTime) const {
        calls.deltaTimes.push_back(deltaTime);
        Record("Tick");
    }
    CallTrace& calls;
    std::string name;
};

// A double of I (an interface, or a stand-in whose other answers serve) that records Initialize and Dispose,
// and Tick for the systems ticked.
template <class I>
struct RecordedLifeCycle : TracePart, I {
    using TracePart::TracePart;
    void Initialize() override { Record("Initialize"); }
    void Dispose() override { Record("Dispose"); }
};
template <class I>
struct RecordedTicked : RecordedLifeCycle<I> {
    using RecordedLifeCycle<I>::RecordedLifeCycle;
    void Tick(float deltaTime) override { this->RecordTick(deltaTime); }
};

} // namespace Tamsel::Brovan::Game::Testing
