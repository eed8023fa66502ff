#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace Brovan::WalkDemo {

struct WalkDemoOptions {
    // The walkable grid, by resource path under Data/.
    std::string map = "PathFinding/Office";
    int units = 8;
    int frames = 600;
    // A picture every this many frames.
    int every = 60;
    std::uint64_t seed = 1;
};

// Walks units between random walkable cells of a map, at 60 frames per second of simulated time, and prints
// the map with the units on it every few frames: each unit is a letter or digit, '*' where several stand in
// one cell.
class WalkDemo {
public:
    explicit WalkDemo(WalkDemoOptions options) : options(std::move(options)) {}

    // 0, or 1 when the map cannot be read (the reason goes to standard error).
    int Run(std::FILE* out);

private:
    WalkDemoOptions options;
};

} // namespace Brovan::WalkDemo
