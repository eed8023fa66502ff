/*
 * Keeps one table for the whole process, from an action's name to its class and the function that
 * makes it. Register and Find both reach it through Entries, which puts in the built-in actions on
 * first use.
 */
#include "Platform/Fsm/ActionRegistry.h"

#include "Platform/Engine/Log.h"
#include "Platform/Fsm/SendEventAction.h"
#include "Platform/Fsm/WaitAction.h"

#include <map>

namespace Platform::Fsm {

namespace {

struct Entry {
    std::type_index type;
    ActionRegistry::Maker make;
};

// Built on the first call, so it is ready even for a registration that runs during static
// initialisation. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries = [] {
        std::map<std::string, Entry, std::less<>> builtIn;
        builtIn.emplace("Wait", Entry{typeid(WaitAction), [] { return std::make_unique<WaitAction>(); }});
        builtIn.emplace("SendEvent",
                        Entry{typeid(SendEventAction), [] { return std::make_unique<SendEventAction>(); }});
        return builtIn;
    }();
    return entries;
}

} // namespace

bool ActionRegistry::Register(std::string name, std::type_index type, Maker maker) {
    if (name.empty() || !maker) {
        Engine::Log::Error("#Fsm# an action needs a name and a maker to be registered");
        return false;
    }
    auto& entries = Entries();
    auto found = entries.find(name);
    if (found != entries.end()) {
        // The maker given first is kept, and the caller still gets true.
        if (found->second.type == type) return true;
        Engine::Log::Error("#Fsm# the action name \"" + name + "\" is already registered for another class");
        return false;
    }
    entries.emplace(std::move(name), Entry{type, std::move(maker)});
    return true;
}

// The pointer stays valid while other actions are added, because map entries do not move and
// nothing here erases them.
const ActionRegistry::Maker* ActionRegistry::Find(std::string_view name) {
    auto& entries = Entries();
    auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second.make;
}

} // namespace Platform::Fsm
