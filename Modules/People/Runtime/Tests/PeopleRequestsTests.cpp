/*
 * Checks how animation requests between people are numbered, completed and cancelled. A request
 * goes through the service from an owner to a target, and each of them keeps its id as the current
 * request until it ends. The table's cases each act on a fresh world, after which a common loop
 * compares the completions heard and the ids still active.
 */
#include "Modules/People/Runtime/Primary/Requests/PeopleRequest.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tamsel::Brovan::People::Testing {
namespace {

// All root machines share the name "root" and one journal, so this counts over all the people
// together.
int Count(const std::vector<std::string>& journal, const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// Each case runs on three people (ids 1, 2 and 3) and checks what their root machines heard, in order.
struct Case {
    const char* name;
    void (*act)(PeopleLayerTestWorld&, BrovanPeopleController&, BrovanPeopleController&, BrovanPeopleController&);
    // A total over the machines: a request between two people that ends normally adds 2, one to
    // oneself adds 1.
    int completedHeard;
    // Entry i stands for request id i + 1, so {false, true} means that request 1 is over and
    // request 2 still runs.
    std::vector<bool> activeAfter;
};

TEST(PeopleRequestsTest, RequestsEndForBothPeopleUnlessANewerOneCameBetween) {
    const Case cases[] = {
        {"to oneself, heard once",
         [](PeopleLayerTestWorld& w, BrovanPeopleController& a, BrovanPeopleController&, BrovanPeopleController&) {
             EXPECT_TRUE(w.requests().TrySendAnimationRequest(a.Id(), a.Id(), "Talk", false));
             EXPECT_EQ(a.Requests()->CurrentRequestId(), 1);
             EXPECT_TRUE(a.Requests()->IsRequestActive());
             a.Requests()->CompleteRequest();
         },
         1,
         {false}},
        {"two from one owner: the first target still ends the first",
         [](PeopleLayerTestWorld& w, BrovanPeopleController& owner, BrovanPeopleController& first,
            BrovanPeopleController& second) {
             EXPECT_TRUE(w.requests().TrySendAnimationRequest(owner.Id(), first.Id(), "Talk", false));
             // The owner now holds id 2, while the first target still holds id 1. Ending 1 is
             // heard by the first target alone, and ending 2 by the second target and the owner,
             // which makes the 3 completions expected.
             EXPECT_TRUE(w.requests().TrySendAnimationRequest(owner.Id(), second.Id(), "Sit", true));
             EXPECT_EQ(owner.Requests()->CurrentRequestId(), 2);
             ASSERT_TRUE(first.Requests()->TargetRequest());
             EXPECT_EQ(first.Requests()->TargetRequest()->EventName(), "REQUEST_ANIMATION");
             first.Requests()->CompleteRequest();
             EXPECT_EQ(owner.Requests()->CurrentRequestId(), 2) << "the owner ignores the first's end";
             second.Requests()->CompleteRequest();
         },
         3,
         {false, false}},
        {"a failed send uses up an id",
         [](PeopleLayerTestWorld& w, BrovanPeopleController& a, BrovanPeopleController& b, BrovanPeopleController&) {
             // Nobody has id 99, so the send fails and the owner keeps 0. Request id 1 is spent
             // all the same, and the next send gets 2.
             EXPECT_FALSE(w.requests().TrySendAnimationRequest(a.Id(), 99, "Talk", false));
             EXPECT_EQ(a.Requests()->CurrentRequestId(), 0);
             EXPECT_TRUE(w.requests().TrySendAnimationRequest(a.Id(), b.Id(), "Talk", false));
             EXPECT_EQ(b.Requests()->CurrentRequestId(), 2);
         },
         0,
         {false, true}},
        {"ids go on after cancelling all",
         [](PeopleLayerTestWorld& w, BrovanPeopleController& a, BrovanPeopleController& b, BrovanPeopleController&) {
             w.requests().TrySendAnimationRequest(a.Id(), b.Id(), "Talk", false);
             w.requests().CancelAllRequests();
             EXPECT_FALSE(w.requests().IsRequestActive(1));
             // One line each for the owner and the target.
             EXPECT_EQ(Count(w.journal, "root REQUEST_CANCELED"), 2);
             EXPECT_TRUE(w.requests().TrySendAnimationRequest(a.Id(), b.Id(), "Talk", false));
             // The counter is not reset, so an id kept from before the cancel cannot be mistaken
             // for the new request.
             EXPECT_EQ(a.Requests()->CurrentRequestId(), 2);
             EXPECT_FALSE(w.requests().TryCompleteRequest(1)) << "no longer active";
         },
         0,
         {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PeopleLayerTestWorld world;
        BrovanPeopleController& a = world.SpawnPerson();
        BrovanPeopleController& b = world.SpawnPerson();
        BrovanPeopleController& d = world.SpawnPerson();
        EXPECT_FALSE(a.Requests()->IsRequestActive()) << "no request: id 0";
        c.act(world, a, b, d);
        EXPECT_EQ(Count(world.journal, "root REQUEST_COMPLETED"), c.completedHeard);
        for (std::size_t i = 0; i < c.activeAfter.size(); ++i)
            EXPECT_EQ(world.requests().IsRequestActive(static_cast<std::int32_t>(i + 1)), c.activeAfter[i]) << i + 1;
    }
}

TEST(PeopleRequestsTest, TheTargetsMachineReceivesTheRequestsEventAndTheOwnersNothing) {
    PeopleLayerTestWorld world;
    BrovanPeopleController& owner = world.SpawnPerson();
    BrovanPeopleController& target = world.SpawnPerson();
    // Taken after spawning, which writes lines of its own.
    const std::size_t before = world.journal.size();
    EXPECT_TRUE(world.requests().TrySendAnimationRequest(owner.Id(), target.Id(), "Talk", false));
    // Both roots write under the same name, so it is the single added line that shows only one of
    // them heard the request.
    ASSERT_EQ(world.journal.size(), before + 1);
    EXPECT_EQ(world.journal.back(), "root REQUEST_ANIMATION");
    // Cancelling from the owner's side also ends it for the target, whose machine hears it and
    // whose request is cleared.
    owner.Requests()->CancelRequest();
    EXPECT_EQ(Count(world.journal, "root REQUEST_CANCELED"), 2);
    EXPECT_FALSE(target.Requests()->TargetRequest());
}

} // namespace
} // namespace Tamsel::Brovan::People::Testing
