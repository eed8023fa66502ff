#pragma once

#include <optional>
#include <string>

namespace Brovan::App {

// A game server's base address as given on the command line: "http://" or "https://", a host, an optional port
// and path, nothing else. Returns it ending in "/" (the client appends the entry point and the route to it), or
// nullopt with the reason in error.
std::optional<std::string> NormalizeServerAddress(const std::string& text, std::string& error);

} // namespace Brovan::App
