#pragma once

#include "Game/Lawyers/Ports/ILawyersMenus.h"

namespace Tamsel::Brovan::Game::UI {

class LawyerDraftMenuController;

// The lawyers' events as the lawyer menus answer them: a fired lawyer rebuilds the open draft's staff tab and
// label. The rest as before these menus (the game UI's loading popup).
class LawyerMenus : public Lawyers::NoLawyersMenus {
public:
    explicit LawyerMenus(Platform::DI::DiContainer& container);

    void RefreshDraftMenu() override;

private:
    LawyerDraftMenuController* draft = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
