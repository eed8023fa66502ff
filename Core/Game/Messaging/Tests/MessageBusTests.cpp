/*
 * Checks the plain bus, the controller over it and the installer that binds both in a container.
 * Listeners append to a shared log, so one comparison covers who was called, with which value and
 * in what order. The bus tests cover ordering, channels, removal, throwing handlers and changes
 * made during a delivery. The controller tests then tell global from local registrations, and the
 * last test checks that container and controller share one plain bus.
 */
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Messaging/MessageBus.h"
#include "Core/Game/Messaging/MessageBusController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Messaging;
using Tamsel::Kernel::IMessageBusGlobalSubscriber;
using Tamsel::Kernel::MessageBusController;

struct Ping : IMessageBusEvent {
    explicit Ping(int v = 0) : value(v) {}
    int value;
};
// DerivedPing() takes its value 0 from the default argument of Ping's constructor.
struct DerivedPing : Ping {};
struct Pong : IMessageBusEvent {};

// Records who heard what, in order.
struct Listener {
    // Keeps the address of the log, so the log has to outlive the listener.
    Listener(std::vector<std::string>& log, std::string name) : log(&log), name(std::move(name)) {}
    void OnPing(const Ping& e) { log->push_back(name + ":" + std::to_string(e.value)); }
    void OnPong(const Pong&) { log->push_back(name + ":pong"); }
    std::vector<std::string>* log;
    std::string name;
};

class MessageBusTest : public ::testing::Test {
protected:
    MessageBus bus;
    std::vector<std::string> log;
    // One receiver type with three instances: the bus has to tell them apart by object as well as
    // by method.
    Listener a{log, "a"}, b{log, "b"}, c{log, "c"};
};

TEST_F(MessageBusTest, DeliversInSubscriptionOrderEachTime) {
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Subscribe(&b, &Listener::OnPing);
    bus.Notify(Ping(1));
    bus.Notify(Ping(2));
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2"}));
}

// The static type of the argument picks the channel. Of the three publications one reaches a,
// hence the single "a:0".
TEST_F(MessageBusTest, TheChannelIsTheTypeNamedAtTheCall) {
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Notify(Pong());        // nobody listens: nothing happens
    bus.Notify(DerivedPing()); // published under its own type: Ping handlers do not hear it
    // The reference keeps the temporary alive to the end of the test and hides its derived type
    // from the call below.
    const Ping& asBase = DerivedPing();
    bus.Notify(asBase); // published under Ping
    EXPECT_EQ(log, (std::vector<std::string>{"a:0"}));
}

TEST_F(MessageBusTest, RegistrationsCountAndUnsubscribeRemovesTheMostRecentOne) {
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Subscribe(&b, &Listener::OnPing);
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Subscribe(&a, &Listener::OnPong);
    // Four registrations but two event types, and Count counts types.
    EXPECT_EQ(bus.Count(), 2);

    bus.Notify(Ping(1));
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    // The log has to be emptied between phases, because each comparison covers the whole vector.
    log.clear();
    bus.UnSubscribe(&a, &Listener::OnPing); // the later registration goes: b now comes last
    bus.UnSubscribe(&c, &Listener::OnPing); // never registered: nothing changes
    bus.Notify(Ping(2));
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));

    // These two calls take the last Ping registrations, so the type's entry goes as well and Count
    // falls from 2 to 1.
    bus.UnSubscribe(&a, &Listener::OnPing);
    bus.UnSubscribe(&b, &Listener::OnPing);
    EXPECT_FALSE(bus.Contains<Ping>());
    EXPECT_TRUE(bus.Contains<Pong>());
    EXPECT_EQ(bus.Count(), 1);
}

// The two throwing handlers stand between a and b, so b's entries show that delivery went past
// them.
TEST_F(MessageBusTest, AHandlerThatThrowsIsRemovedAndTheDeliveryGoesOn) {
    int thrown = 0;
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Subscribe<Ping>([&](const Ping&) {
        ++thrown;
        throw std::runtime_error("boom");
    });
    bus.Subscribe<Ping>([&](const Ping&) { throw 42; }); // not even an exception class
    bus.Subscribe(&b, &Listener::OnPing);

    bus.Notify(Ping(1));
    bus.Notify(Ping(2));
    // Two notifications but one call: the handler was already removed when Ping(2) was published.
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2"}));
}

TEST_F(MessageBusTest, DeliveryGoesOverASnapshot) {
    // The first handler subscribes c and unsubscribes b during the delivery.
    auto id = bus.Subscribe<Ping>([&](const Ping& e) {
        log.push_back("first:" + std::to_string(e.value));
        // Changes registrations on the first event only; otherwise Ping(2) would add c a second
        // time.
        if (e.value == 1) {
            bus.Subscribe(&c, &Listener::OnPing);
            bus.UnSubscribe(&b, &Listener::OnPing);
        }
    });
    bus.Subscribe(&b, &Listener::OnPing);

    bus.Notify(Ping(1));
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "b:1"})) << "b is still called, c is not yet";

    log.clear();
    bus.Notify(Ping(2));
    // c was appended behind b and b was then removed, which leaves the first handler followed by
    // c.
    EXPECT_EQ(log, (std::vector<std::string>{"first:2", "c:2"}));

    log.clear();
    // A lambda has no receiver and method to be found by, so the id returned at subscription is
    // what removes it.
    bus.UnSubscribe<Ping>(id);
    bus.Notify(Ping(3));
    EXPECT_EQ(log, (std::vector<std::string>{"c:3"}));
}

// Notify is synchronous: the inner Ping(2) reaches both handlers before the outer delivery moves
// on to a, so a hears 2 before 1.
TEST_F(MessageBusTest, NestedPublicationsRunDepthFirst) {
    bus.Subscribe<Ping>([&](const Ping& e) {
        log.push_back("outer:" + std::to_string(e.value));
        // Without this condition the handler would publish again for its own event and never stop.
        if (e.value == 1) bus.Notify(Ping(2));
    });
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Notify(Ping(1));
    EXPECT_EQ(log, (std::vector<std::string>{"outer:1", "outer:2", "a:2", "a:1"}));
}

// Clear drops the map's list while a delivery is walking it. Unlike Dispose it leaves the map in
// place, so b can subscribe afterwards and hear Ping(3).
TEST_F(MessageBusTest, AHandlerThatClearsTheBusDuringDeliveryIsSafe) {
    bus.Subscribe<Ping>([&](const Ping&) { bus.Clear(); });
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Notify(Ping(1)); // the snapshot still reaches a
    bus.Notify(Ping(2)); // nobody is left
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    EXPECT_EQ(bus.Count(), 0);
    bus.Subscribe(&b, &Listener::OnPing);
    bus.Notify(Ping(3));
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:3"}));
}

// a was registered before Dispose and b after it; the empty log shows that neither is reached.
TEST_F(MessageBusTest, ADisposedBusDoesNothing) {
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Dispose();
    bus.Subscribe(&b, &Listener::OnPing);
    bus.Notify(Ping(1));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bus.Count(), 0);
}

// Registrations are interleaved between the buses on purpose: "both" joins the global bus last,
// yet is heard there before any local handler.
TEST(MessageBusControllerTest, PublishingThroughTheControllerReachesGlobalThenLocal) {
    MessageBus local;
    MessageBusController controller(local);
    std::vector<std::string> log;
    Listener g{log, "global"}, l{log, "local"}, both{log, "both"};
    controller.SubscribeToGlobalBus(&g, &Listener::OnPing);
    controller.Subscribe(&l, &Listener::OnPing);
    controller.Subscribe(&both, &Listener::OnPing);
    controller.SubscribeToGlobalBus(&both, &Listener::OnPing);

    controller.Notify(Ping(1));
    // "both" appears twice because it holds one registration on each bus.
    EXPECT_EQ(log, (std::vector<std::string>{"global:1", "both:1", "local:1", "both:1"}));

    log.clear();
    local.Notify(Ping(2)); // the plain bus never reaches the global one
    EXPECT_EQ(log, (std::vector<std::string>{"local:2", "both:2"}));

    log.clear();
    // The same receiver and method are registered on both buses; this removes the global one, and
    // the local one still answers Ping(3).
    controller.UnSubscribeFromGlobalBus(&both, &Listener::OnPing);
    controller.UnSubscribe(&l, &Listener::OnPing);
    controller.Notify(Ping(3));
    EXPECT_EQ(log, (std::vector<std::string>{"global:3", "both:3"}));
}

// The first notification calls both handlers and the second calls the local one alone, which makes
// 2 + 1 = 3 calls.
TEST(MessageBusControllerTest, AHandlerThatThrowsOnTheGlobalBusLeavesOnlyThere) {
    MessageBus local;
    MessageBusController controller(local);
    int calls = 0;
    auto thrower = [&](const Ping&) {
        ++calls;
        throw std::runtime_error("boom");
    };
    controller.SubscribeToGlobalBus<Ping>(thrower);
    controller.Subscribe<Ping>([&](const Ping&) { ++calls; });
    controller.Notify(Ping());
    controller.Notify(Ping());
    EXPECT_EQ(calls, 3);
}

// ClearLocalBus silences the local handler while the global one still counts 1; after Dispose the
// global count stays at 1 as well.
TEST(MessageBusControllerTest, ClearLocalBusAndDispose) {
    MessageBus local;
    MessageBusController controller(local);
    int global = 0, plain = 0;
    controller.SubscribeToGlobalBus<Ping>([&](const Ping&) { ++global; });
    controller.Subscribe<Ping>([&](const Ping&) { ++plain; });
    controller.ClearLocalBus();
    controller.Notify(Ping());
    EXPECT_EQ(global, 1);
    EXPECT_EQ(plain, 0);
    controller.Dispose();
    controller.Notify(Ping());
    EXPECT_EQ(global, 1);
}

TEST(DIMessageBusInstallerTest, BindsThePlainBusAndTheControllerOverIt) {
    // Declared outside the block so that it outlives the container and the handler that captures
    // it.
    int heard = 0;
    {
        Platform::DI::DiContainer container;
        DIMessageBusInstaller().InstallBindings(container);
        container.Build();

        auto& plain = container.Resolve<IMessageBus>();
        // Interface and class have to resolve to the same object, or handlers could end up on a
        // bus nobody publishes on.
        EXPECT_EQ(&plain, &container.Resolve<MessageBus>());
        auto& controller = container.Resolve<IMessageBusGlobalSubscriber>();
        EXPECT_FALSE(container.HasBinding<MessageBusController>())
            << "the controller is bound under its interface only";

        plain.Subscribe<Ping>([&](const Ping&) { ++heard; });
        controller.Notify(Ping()); // the controller's local bus is the container's plain bus
        EXPECT_EQ(heard, 1);

        container.Dispose(); // disposes the plain bus, which then hears nothing
        controller.Notify(Ping());
        EXPECT_EQ(heard, 1);
        // The container still hands out the bus after its disposal, and a disposed bus counts 0.
        EXPECT_EQ(container.Resolve<MessageBus>().Count(), 0);
    }
}

} // namespace
