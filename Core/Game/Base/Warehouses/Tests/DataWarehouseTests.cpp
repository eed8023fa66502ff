#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::Game::Base::Warehouses;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Strings = std::vector<std::string>;

// A record that refers to other ids; it resolves once every one of them is "present".
struct Link {
    std::string name;
    Strings needs;
};

// A store whose hook checks a set of present ids and notes every object it ran on, in order.
class LinkWarehouse : public DataWarehouse<Link> {
public:
    using DataWarehouse::ResolveReferences;
    bool ResolveReferences(Link& link) override {
        runs.push_back(link.name);
        for (const auto& id : link.needs)
            if (!present.contains(id)) return false;
        return true;
    }

    std::set<std::string> present;
    Strings runs;
};

std::shared_ptr<Link> Make(std::string name, Strings needs = {}) {
    return std::make_shared<Link>(Link{std::move(name), std::move(needs)});
}

Strings Names(const LinkWarehouse& store) {
    Strings names;
    for (const auto& link : store) names.push_back(link->name);
    return names;
}

TEST(DataWarehouse, ADuplicateIdKeepsTheFirstObjectAndAnUnknownOneIsOnlyWarnedOf) {
    LinkWarehouse store;
    LogCapture log;
    const auto first = Make("first");
    store.Register("a", first);
    store.Register("a", Make("second"));
    EXPECT_EQ(store.Find("a"), first);
    EXPECT_EQ(store.PendingIds(), Strings{"a"}); // the refused object is not pending
    EXPECT_TRUE(
        log.Contains("#Warehouse# Model element with id a is already in warehouse LinkWarehouse", LogType::Warning));

    store.Register("b", Make("b"));
    store.Unregister("a");
    store.Unregister("a");
    EXPECT_TRUE(log.Contains("#Warehouse# Model elemen with id a is not registered in the warehouse LinkWarehouse",
                             LogType::Warning));
    EXPECT_EQ(Names(store), Strings{"b"});
    EXPECT_EQ(store.PendingIds(), Strings{"b"});
    EXPECT_EQ(store.Find(nullptr), nullptr);
    EXPECT_EQ(store.Find("a"), nullptr);
}

TEST(DataWarehouse, ObjectsArrivingInAnyOrderEndUpLinkedThroughTheRetryPasses) {
    LinkWarehouse store;
    store.Register("p", Make("p", {"x", "y"}));
    store.Register("q", Make("q", {"x"}));
    store.Register("r", Make("r"));
    EXPECT_FALSE(store.ResolveFailed());
    EXPECT_EQ(store.PendingIds(), (Strings{"p", "q"})); // those still failing keep their order

    // The object itself cannot resolve: false, and it stays pending; the pass meets it again.
    store.runs.clear();
    EXPECT_FALSE(store.ResolveReferences("p"));
    EXPECT_EQ(store.runs, (Strings{"p", "p", "q"}));

    // Its reference arrives: resolved, out of the queue, and the pass still runs over the others.
    store.present = {"x"};
    store.runs.clear();
    EXPECT_TRUE(store.ResolveReferences("q"));
    EXPECT_EQ(store.runs, (Strings{"q", "p"}));
    EXPECT_EQ(store.PendingIds(), Strings{"p"});

    // ResolvePending tries twice; RegisterAndResolve resolves the newcomer and retries the rest.
    store.runs.clear();
    EXPECT_FALSE(store.ResolvePending());
    EXPECT_EQ(store.runs, (Strings{"p", "p"}));
    store.present.insert("y");
    EXPECT_TRUE(store.RegisterAndResolve("s", Make("s")));
    EXPECT_TRUE(store.PendingIds().empty());
    EXPECT_EQ(Names(store), (Strings{"p", "q", "r", "s"}));
}

TEST(DataWarehouse, ResolvingEverythingStartsAfreshAndWhatStaysUnlinkedIsReported) {
    LinkWarehouse store;
    EXPECT_TRUE(store.ResolveAllReferences());
    EXPECT_TRUE(store.PendingIds().empty());

    store.Register("p", Make("p", {"missing"}));
    store.Register("q", Make("q"));
    LogCapture log;
    EXPECT_FALSE(store.ResolveAllReferences());
    EXPECT_EQ(store.PendingIds(), Strings{"p"});
    EXPECT_TRUE(
        log.Contains("#Warehouse# Model elements still unresolved in warehouse LinkWarehouse: p", LogType::Warning));
    log.Clear();
    EXPECT_FALSE(store.ResolvePending());
    EXPECT_EQ(log.Count(LogType::Warning), 1u);

    EXPECT_FALSE(store.ResolveReferences("nothing"));
    EXPECT_TRUE(log.Contains("No model element with id nothing to resolve in warehouse LinkWarehouse"));
    store.Clear();
    EXPECT_EQ(store.Count(), 0);
    EXPECT_TRUE(store.PendingIds().empty());
    EXPECT_TRUE(store.ResolvePending());
}

TEST(DataWarehouse, AFilteredFindRunsItsFilterOnlyWhileTheCallerIterates) {
    LinkWarehouse store;
    for (const char* name : {"a1", "b1", "a2"}) store.Register(name, Make(name));
    int asked = 0;
    auto found = store.Find([&asked](const Link& link) {
        ++asked;
        return link.name.starts_with("a");
    });
    EXPECT_EQ(asked, 0);
    Strings names;
    for (const auto& link : found) names.push_back(link->name);
    EXPECT_EQ(names, (Strings{"a1", "a2"}));
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(store.Find([](const Link&) { return false; }).empty());
}

} // namespace
