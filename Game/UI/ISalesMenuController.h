#pragma once

#include "Game/Model/Records/BrovanSaleDynamicModel.h"

#include <functional>
#include <memory>

namespace Tamsel::Brovan::Game::UI {

// The menu of one timed sale.
class ISalesMenuController {
public:
    virtual ~ISalesMenuController() = default;
    // onClose is called once the menu has been closed.
    virtual void ShowMenu(std::shared_ptr<BrovanSaleDynamicModel> sale, std::function<void()> onClose) = 0;
};

} // namespace Tamsel::Brovan::Game::UI
