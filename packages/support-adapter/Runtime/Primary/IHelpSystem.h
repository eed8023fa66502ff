#pragma once

namespace Tamsel::Support {

// The help desk's screens, for the game's menus (the settings menu's contact button asks for the FAQ).
class IHelpSystem {
public:
    virtual ~IHelpSystem() = default;
    virtual void ShowConversation() = 0;
    virtual void ShowFAQS() = 0;
};

} // namespace Tamsel::Support
