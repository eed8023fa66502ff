#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Play {

// Watches the firm frame by frame: every client that came in (and how long each has been in the building), the
// procedures finished, and where each hired person's machine stands, so that a run can say how many clients
// arrived and whether anybody is stuck: a client in the building longer than the longest road the rows allow, a
// staff machine that has stood in one working state for as long (a state where the graph waits for work does not
// count), or the road itself when clients have come for as long and none of them was served (they leave by the
// lines' time-outs, so no one of them stays), with why.
class RoadWatch {
public:
    // The longest the walks of a road may take before the graphs give up on them (their "WalkTimeOut").
    static constexpr double WalkBoundSeconds = 40.0;
    // A road holds at most this many bounded walks.
    static constexpr int WalksPerRoad = 8;

    struct Stuck {
        std::int32_t personId = 0;
        std::string kind;  // "client", "staff", "road"
        std::string where; // the machine's state; for the road, why none was served
        double seconds = 0.0;
        // For the road: the clients who came since the last one served.
        int clients = 0;
    };

    // `game` is the game scene's container.
    explicit RoadWatch(Platform::DI::DiContainer& game);

    // At the game time `now`.
    void Observe(double now);

    int ClientsArrived() const { return arrived; }
    // The longest a client's road may take with the rows of the zones built now: every walk to its bound, the
    // reception's whole line served by one booth, the office line's time-out, and the longest procedure with
    // its documents made one by one.
    double LongestRoadSeconds() const;
    std::vector<Stuck> StuckNow(double now) const;

private:
    struct Seen {
        std::string where;
        double since = 0.0;
    };

    // Why the firm serves none of the clients that came (of these procedure types), as the zones stand.
    std::string WhyNoneServed() const;
    int Finished() const;

    Platform::DI::DiContainer& game;
    int arrived = 0;
    int finished = -1;
    // The clients who came since the last procedure finished, the first of them at that time (-1: none).
    int unserved = 0;
    double firstUnserved = -1.0;
    std::set<std::string> unservedTypes;
    std::map<std::int32_t, double> clientSince;
    std::map<std::int32_t, Seen> staff;
};

} // namespace Tamsel::Brovan::Game::Play
