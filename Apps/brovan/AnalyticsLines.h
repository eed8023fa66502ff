#pragma once

#include <array>
#include <cstddef>

namespace Brovan::App {

// The lines the local analytics services have written to their logs in the app's data folder, per service.
class AnalyticsLines {
public:
    // Counts the lines the logs hold now.
    AnalyticsLines();

    // One line: how many each service wrote since this object was made, and where.
    void Print() const;

private:
    static std::array<std::size_t, 4> Count();

    std::array<std::size_t, 4> before;
};

} // namespace Brovan::App
