#pragma once

namespace Tamsel::Core::UI {

class Menu;

struct UIConstants {
    // No menu: the top of an empty stack.
    static constexpr Menu* NO_MENU = nullptr;
    // The sorting layer of every stacked menu.
    static constexpr const char* UI_SORT_ORDER_LAYER = "UI";
};

} // namespace Tamsel::Core::UI
