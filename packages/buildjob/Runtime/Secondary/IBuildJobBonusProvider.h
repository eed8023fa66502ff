#pragma once

namespace Tamsel::BuildJob {

// A multiplier of a build job's speed on top of its speed level's factor.
class IBuildJobBonusProvider {
public:
    virtual ~IBuildJobBonusProvider() = default;
    virtual float Bonus() const = 0;
};

} // namespace Tamsel::BuildJob
