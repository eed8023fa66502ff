#pragma once

namespace Tamsel::Brovan::Game::UI {

// The office menu's lawyer page, as its controller hears it.
class ILawyerSubMenuListener {
public:
    virtual ~ILawyerSubMenuListener() = default;
    virtual void OnAssignClicked() = 0;
    virtual void OnChangeClicked() = 0;
    virtual void OnRemoveClicked() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
