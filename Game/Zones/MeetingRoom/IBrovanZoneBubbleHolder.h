#pragma once

namespace Tamsel::Brovan::Game::Zones {

// What a zone's case bubble asks of its zone.
class IBrovanZoneBubbleHolder {
public:
    virtual ~IBrovanZoneBubbleHolder() = default;
    virtual bool HasEmployee() const = 0;
    virtual bool HasCase() const = 0;
    virtual bool CanGoToTrial() const = 0;
    virtual bool CanInvestigateSomething() const = 0;
    virtual bool ShouldShowFolderAlert() const = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
