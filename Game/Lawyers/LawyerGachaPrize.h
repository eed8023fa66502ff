#pragma once

#include <string>

namespace Tamsel::Brovan::Game::Lawyers {

// What the registry takes of a spin's prize: the draft rows the lawyer's attributes come from, and the server's
// id of the lawyer, by which it is exchanged when fired.
struct LawyerGachaPrize {
    std::string draftPrefix;
    std::string exchangeId;
};

} // namespace Tamsel::Brovan::Game::Lawyers
