/*
 * Checks the container from outside, through small classes that report their construction,
 * injection, hooks and life-cycle calls to one shared list of strings. Note appends to that list
 * through a global pointer, which the test class aims at its own vector before a test and clears
 * afterwards. Where order matters, a test compares the whole list, so a missing, extra or
 * misplaced call fails it. Where sharing matters, it compares addresses.
 */
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::DI;

// Null between tests, which turns Note into a no-op; the vector it points to belongs to the
// running test object and dies with it.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& line) {
    if (journal) journal->push_back(line);
}

class IService {
public:
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};

// Reports each life-cycle step except Tick, which is counted instead, so that frames don't
// lengthen the compared lists.
class Service final : public IService, public IInitializable, public ITickable, public IDisposable {
public:
    using Interfaces = InterfaceList<IService, IInitializable, ITickable, IDisposable>;
    Service() { Note("construct Service"); }
    ~Service() override { Note("destroy Service"); }
    std::string Name() const override { return "service"; }
    void Initialize() override { Note("initialize Service"); }
    void Tick() override { ++ticks; }
    void Dispose() override { Note("dispose Service"); }
    int ticks = 0;
};

// Depends on Service through its constructor.
class Client final : public IInitializable, public IDisposable {
public:
    using Interfaces = InterfaceList<IInitializable, IDisposable>;
    // The resolve runs in the initialiser list, before the body's Note, so a Service made on
    // demand here is listed ahead of its Client.
    explicit Client(DiContainer& c) : service(c.Resolve<IService>()) { Note("construct Client"); }
    ~Client() override { Note("destroy Client"); }
    void Initialize() override { Note("initialize Client"); }
    void Dispose() override { Note("dispose Client"); }
    IService& service;
};

// Two services that need each other: they meet in Inject.
class Chicken;
// Inject is only declared here and defined below Chicken, where both classes are complete.
class Egg {
public:
    void Inject(DiContainer& c);
    Chicken* chicken = nullptr;
};
class Chicken {
public:
    void Inject(DiContainer& c) { egg = &c.Resolve<Egg>(); }
    Egg* egg = nullptr;
};
void Egg::Inject(DiContainer& c) { chicken = &c.Resolve<Chicken>(); }

// A constructor cycle cannot be resolved.
class Left;
// Left and Right each resolve the other while still being constructed, so neither could ever be
// finished first.
class Right {
public:
    explicit Right(DiContainer& c);
};
class Left {
public:
    explicit Left(DiContainer& c) { c.Resolve<Right>(); }
};
Right::Right(DiContainer& c) { c.Resolve<Left>(); }

// Two services in a cycle whose hooks use each other's collaborators: the hooks must come after both injections.
class Owl;
class Mouse {
public:
    void Inject(DiContainer& c);
    void OnInjected();
    Owl* owl = nullptr;
};
class Owl {
public:
    void Inject(DiContainer& c) {
        // Resolving comes before the Note, so an injection started by this call is listed first.
        // The hook below relies on this pointer being set.
        mouse = &c.Resolve<Mouse>();
        Note("inject Owl");
    }
    // Prints "no" if this hook runs before Mouse::Inject has stored its pointer, which makes a
    // hook that comes too early visible in the list.
    void OnInjected() { Note(std::string("hook Owl, mouse sees owl: ") + (mouse->owl == this ? "yes" : "no")); }
    Mouse* mouse = nullptr;
};
void Mouse::Inject(DiContainer& c) {
    owl = &c.Resolve<Owl>();
    Note("inject Mouse");
}
void Mouse::OnInjected() { Note(std::string("hook Mouse, owl sees mouse: ") + (owl->mouse == this ? "yes" : "no")); }

class IReader {
public:
    virtual ~IReader() = default;
};
class IWriter {
public:
    virtual ~IWriter() = default;
};
// Has no Interfaces list, so tests name its contracts by hand. Its destructor reports nothing, so
// expected lists hold no destroy line for it.
class Journal final : public IReader, public IWriter, public IInitializable, public IDisposable {
public:
    Journal() { Note("construct Journal"); }
    void Initialize() override { Note("initialize Journal"); }
    void Dispose() override { Note("dispose Journal"); }
};

class NeedsMissing {
public:
    explicit NeedsMissing(DiContainer& c) { c.Resolve<IService>(); }
};

// GoogleTest makes a new object of this class for each test, so lines starts empty every time.
class DiContainerTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &lines; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> lines;
};

TEST_F(DiContainerTest, SingleTransientAndInstanceBindings) {
    DiContainer c;
    c.Bind<IService>().To<Service>().AsSingle();
    c.Bind<std::string>().AsTransient();
    int value = 7;
    c.Bind<int>().FromInstance(value);

    EXPECT_EQ(&c.Resolve<IService>(), &c.Resolve<IService>());
    // Each resolve of a transient makes another string, so the two addresses differ, while the
    // single above gives one address twice.
    EXPECT_NE(&c.Resolve<std::string>(), &c.Resolve<std::string>());
    EXPECT_EQ(&c.Resolve<int>(), &value);
    EXPECT_EQ(c.TryResolve<double>(), nullptr);
}

TEST_F(DiContainerTest, IdsSelectBindingsAndResolveAllSeesEveryOne) {
    DiContainer c;
    int a = 1, b = 2;
    c.Bind<int>().WithId("a").FromInstance(a);
    c.Bind<int>().WithId("b").FromInstance(b);
    EXPECT_EQ(c.Resolve<int>("a"), 1);
    EXPECT_EQ(c.Resolve<int>("b"), 2);
    // Bindings made with an id don't answer a query without one, though two int bindings exist by
    // now.
    EXPECT_FALSE(c.HasBinding<int>());

    int x = 3, y = 4;
    c.Bind<int>().FromInstance(x);
    c.Bind<int>().FromInstance(y);
    // Asked without an id, it returns just the two unnamed bindings, 3 then 4, in binding order;
    // the values under "a" and "b" stay out.
    auto all = c.ResolveAll<int>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(*all[0], 3);
    EXPECT_EQ(*all[1], 4);
    EXPECT_THROW(c.Resolve<int>(), ResolveError) << "two bindings for one contract are ambiguous";
}

TEST_F(DiContainerTest, OneObjectUnderAllItsInterfaces) {
    DiContainer c;
    c.BindInterfacesAndSelfTo<Service>().AsSingle();
    Service& self = c.Resolve<Service>();
    // The cast matters: with several bases, an interface's address inside the object can differ
    // from the object's own, so both sides must be the same pointer type.
    EXPECT_EQ(&c.Resolve<IService>(), static_cast<IService*>(&self));
    EXPECT_EQ(&c.Resolve<ITickable>(), static_cast<ITickable*>(&self));
    EXPECT_EQ(lines, (std::vector<std::string>{"construct Service"}));
}

TEST_F(DiContainerTest, ForwardingBindsOneObjectUnderAnotherContract) {
    DiContainer c;
    c.Bind<Service>().AsSingle();
    c.Bind<IService>().To<Service>().FromResolve();
    EXPECT_EQ(&c.Resolve<IService>(), static_cast<IService*>(&c.Resolve<Service>()));
}

TEST_F(DiContainerTest, ASingleIsSharedByEveryBindingOfItsConcreteType) {
    DiContainer c;
    c.Bind<IReader>().To<Journal>().AsSingle();
    c.Bind<IWriter, IInitializable>().To<Journal>().AsSingle();
    c.Bind<Journal>().WithId("named").To<Journal>().AsSingle();
    c.Bind<IDisposable>().To<Journal>().AsSingle();
    Journal outside;
    c.Bind<Journal>().WithId("given").FromInstance(outside);
    // Constructing outside has already written "construct Journal"; clearing here leaves just what
    // the container does to be compared.
    lines.clear();

    // IReader and IWriter are unrelated bases, so both results are cast down to Journal before
    // their addresses are compared.
    Journal* reader = dynamic_cast<Journal*>(&c.Resolve<IReader>());
    EXPECT_EQ(reader, dynamic_cast<Journal*>(&c.Resolve<IWriter>()));
    EXPECT_EQ(reader, &c.Resolve<Journal>("named"));
    EXPECT_EQ(&c.Resolve<Journal>("given"), &outside) << "an instance binding is not a constructed single";
    // Initialize reaches the object through the IWriter and IInitializable binding, Dispose
    // through the IDisposable one, which the test never resolves itself.
    c.Initialize();
    c.Dispose();
    EXPECT_EQ(lines, (std::vector<std::string>{"construct Journal", "initialize Journal", "dispose Journal"}))
        << "one object, initialised and disposed once, though another binding disposes it";
}

TEST_F(DiContainerTest, CyclesResolveThroughInjectButNotThroughConstructors) {
    DiContainer c;
    c.Bind<Egg>().AsSingle();
    c.Bind<Chicken>().AsSingle();
    Egg& egg = c.Resolve<Egg>();
    ASSERT_NE(egg.chicken, nullptr);
    // Chicken was injected while Egg's own Inject was still running, and must have been given that
    // same Egg, not a second one.
    EXPECT_EQ(egg.chicken->egg, &egg);

    c.Bind<Left>().AsSingle();
    c.Bind<Right>().AsSingle();
    try {
        c.Resolve<Left>();
        FAIL() << "a constructor cycle must be refused";
    } catch (const ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("circular"), std::string::npos) << e.what();
    }
}

TEST_F(DiContainerTest, AfterInjectionHooksRunOnceTheWholeCycleIsInjected) {
    DiContainer c;
    c.Bind<Mouse>().AsSingle();
    c.Bind<Owl>().AsSingle();
    // Mouse::Inject asks for Owl, whose Inject asks for Mouse and gets the one still being
    // injected. Owl therefore finishes first and Mouse second, and the hooks follow in that order.
    c.Resolve<Mouse>();
    EXPECT_EQ(lines, (std::vector<std::string>{"inject Owl", "inject Mouse", "hook Owl, mouse sees owl: yes",
                                               "hook Mouse, owl sees mouse: yes"}))
        << "hooks in the order of injection, after both are injected";
}

TEST_F(DiContainerTest, AFailedResolutionDropsTheHooksItHeld) {
    struct Hooked {
        void Inject(DiContainer& c) { c.Resolve<IService>(); }
        void OnInjected() { Note("hook"); }
    };
    DiContainer c;
    Hooked hooked;
    // IService has no binding, so Inject throws after the injection has begun and before the hook
    // could be due.
    EXPECT_THROW(c.Inject(hooked), ResolveError);
    c.Bind<Chicken>().AsSingle();
    c.Bind<Egg>().AsSingle();
    // A later resolve that succeeds on the same container is what would run a leftover hook. Egg
    // and Chicken report nothing, so any line in the list must come from Hooked.
    c.Resolve<Egg>();
    EXPECT_TRUE(lines.empty()) << "the hook of the failed injection never runs";
}

TEST_F(DiContainerTest, AMissingBindingNamesTheTypeAndWhoAskedForIt) {
    DiContainer c;
    c.Bind<NeedsMissing>().AsSingle();
    try {
        c.Resolve<NeedsMissing>();
        FAIL() << "expected a ResolveError";
    } catch (const ResolveError& e) {
        std::string what = e.what();
        // Looks for fragments, not the whole message, so the wording around them can change
        // without breaking the test.
        EXPECT_NE(what.find("no binding for"), std::string::npos) << what;
        EXPECT_NE(what.find("IService"), std::string::npos) << what;
        EXPECT_NE(what.find("asked by"), std::string::npos) << what;
        EXPECT_NE(what.find("NeedsMissing"), std::string::npos) << what;
    }
}

TEST_F(DiContainerTest, LifeCycleOrder) {
    {
        DiContainer c;
        // Client is bound before Service although it needs it, which makes binding order and
        // creation order differ: initialisation must follow the first, disposal the reverse of the
        // second.
        c.BindInterfacesAndSelfTo<Client>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<Service>().AsSingle();
        c.Build();
        EXPECT_FALSE(c.isInitialized());
        c.Initialize();
        EXPECT_TRUE(c.isInitialized());
        c.Tick();
        c.Tick();
        EXPECT_EQ(c.Resolve<Service>().ticks, 2);
        c.Dispose();
        c.Dispose(); // once only
        // Marks the point between Dispose and the container's destructor: objects are disposed
        // before it but freed after it.
        lines.push_back("end of scope");
    }
    // Built non-lazily (the client makes the service it needs, which is done first); initialised in binding
    // order; disposed and freed in reverse order of creation, so the client goes before what it uses.
    EXPECT_EQ(lines, (std::vector<std::string>{"construct Service", "construct Client", "initialize Client",
                                               "initialize Service", "dispose Client", "dispose Service",
                                               "end of scope", "destroy Client", "destroy Service"}));
}

TEST_F(DiContainerTest, OnlyObjectsBoundUnderARoleGetItsCalls) {
    // Declared outside the inner scope, so it outlives the container and is destroyed after the
    // comparison; a "destroy Service" line for it in the list would mean the container had freed
    // it.
    Service outside;
    lines.clear();
    {
        DiContainer c;
        c.Bind<IService>().To<Service>().AsSingle(); // not under IDisposable or IInitializable
        c.Bind<Service>().WithId("given").FromInstance(outside);
        c.Resolve<IService>();
        c.Initialize();
        c.Dispose();
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"construct Service", "destroy Service"}))
        << "neither initialised nor disposed, and the given instance is not freed";
}

TEST_F(DiContainerTest, ASubContainerResolvesFromItsParentAndEndsFirst) {
    DiContainer project;
    project.BindInterfacesAndSelfTo<Service>().AsSingle();
    {
        auto scene = project.CreateSubContainer();
        scene->BindInterfacesAndSelfTo<Client>().AsSingle();
        Client& client = scene->Resolve<Client>();
        // The scene has no IService binding of its own, so Client's constructor must have received
        // the parent's object.
        EXPECT_EQ(&client.service, static_cast<IService*>(&project.Resolve<Service>()));
        // Initialises the scene alone: no "initialize Service" appears, although the parent's
        // Service is bound under IInitializable.
        scene->Initialize();
        EXPECT_FALSE(project.HasBinding<Client>());
    }
    // Dispose was never called: leaving the scope disposed Client and then freed it. The project
    // is still alive here, so its Service has no destroy line yet.
    EXPECT_EQ(lines, (std::vector<std::string>{"construct Service", "construct Client", "initialize Client",
                                               "dispose Client", "destroy Client"}));
}

TEST_F(DiContainerTest, InstantiateAndFactoriesMakeInjectedObjectsTheCallerOwns) {
    DiContainer c;
    c.Bind<Chicken>().AsSingle();
    c.Bind<Egg>().AsSingle();
    // Makes a separate Egg beside the bound single. It is still injected, so its chicken is the
    // container's shared one.
    auto egg = c.Instantiate<Egg>();
    EXPECT_EQ(egg->chicken, &c.Resolve<Chicken>());
    EXPECT_NE(egg.get(), &c.Resolve<Egg>());

    struct Named {
        explicit Named(std::string n) : name(std::move(n)) {}
        std::string name;
    };
    c.Bind<Factory<Named, std::string>>().AsSingle();
    // The argument given to Create goes on to Named's constructor; the factory itself is resolved
    // like any other binding.
    auto made = c.Resolve<Factory<Named, std::string>>().Create("x");
    EXPECT_EQ(made->name, "x");
}

TEST_F(DiContainerTest, FromMethodObjectsAreOwnedButNotInjected) {
    DiContainer c;
    c.Bind<Chicken>().AsSingle();
    c.Bind<Egg>().FromMethod([](DiContainer&) { return std::make_unique<Egg>(); }).AsSingle();
    // Chicken is bound and Egg has an Inject, so a null pointer shows that Inject was not called
    // on the method's result.
    EXPECT_EQ(c.Resolve<Egg>().chicken, nullptr);
}

TEST_F(DiContainerTest, AnAbstractContractWithoutASourceIsAClearError) {
    DiContainer c;
    // Binding an abstract class without To is accepted; the error comes when it is resolved.
    c.Bind<IService>().AsSingle();
    EXPECT_THROW(c.Resolve<IService>(), ResolveError);
}

} // namespace
