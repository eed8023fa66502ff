#pragma once

#include <string>

namespace Tamsel::Core::UI {

// The UI's input module, as far as taps on the scene use it: the name of the one scene object that may be
// clicked or tapped, empty for no restriction. The select service's lock and the UI's shown menus write it.
class FilteredInputModule {
public:
    std::string clickableObject;
    bool isFilterEnabled() const { return !clickableObject.empty(); }
};

} // namespace Tamsel::Core::UI
