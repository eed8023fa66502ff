#pragma once

#include <string>

namespace Platform::Clipboard {

// The system clipboard, for the texts a player copies out of the game.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    // What was copied last; empty when nothing was.
    virtual std::string GetText() const = 0;
};

} // namespace Platform::Clipboard
