#pragma once

#include "Platform/Common/TypeName.h"
#include "Platform/DI/Lifecycle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::DI {

class DiContainer;

// A composition error: a missing or ambiguous binding, a constructor cycle, a type that cannot be made.
// These are wiring faults of the program, raised while a context is built and caught where it is built.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// A type as the container looks it up. Its hash is worked out once per type, and compared first: two
// different types' names are compared character by character, and every lookup passes most bindings.
class TypeKey {
public:
    explicit TypeKey(const std::type_info& info) : type(info), hash(info.hash_code()) {}
    bool operator==(const TypeKey& other) const { return hash == other.hash && type == other.type; }

    template <class T>
    static const TypeKey& Of() {
        static const TypeKey key(typeid(T));
        return key;
    }

private:
    std::type_index type;
    std::size_t hash;
};

struct Provider {
    enum class Scope { Transient, Single };
    Scope scope = Scope::Transient;
    std::string concreteName;
    TypeKey concrete = TypeKey::Of<void>();
    // Made by the container's own construction (not from an instance, a method or another binding): such
    // singles are one object per container and concrete type, whichever binding asks first.
    bool constructs = true;
    // Makes a new object (owned by the container unless it came from elsewhere) and returns it as the
    // concrete type's pointer.
    std::function<void*(DiContainer&, Provider&)> create;
    void* instance = nullptr;
    bool constructing = false;
    bool nonLazy = false;
};

struct Binding {
    TypeKey contract;
    std::string contractName;
    std::string id;
    std::shared_ptr<Provider> provider;
    void* (*upcast)(void*);
};

template <class Contract, class Concrete>
void* Upcast(void* p) {
    return static_cast<void*>(static_cast<Contract*>(static_cast<Concrete*>(p)));
}

template <class T>
struct InterfacesOf {
    using type = InterfaceList<>;
};
template <class T>
    requires requires { typename T::Interfaces; }
struct InterfacesOf<T> {
    using type = typename T::Interfaces;
};

} // namespace detail

template <class C>
class ScopeBinder;

template <class... Contracts>
class Binder;

// The dependency-injection container. Bindings map a contract type (and an optional id) to a provider of
// objects:
//   Bind<I>().To<C>().AsSingle()      one object per container for the concrete type C, made on first request
//                                     and shared by every binding whose concrete type is C (whatever their
//                                     contracts or ids);
//   .AsTransient() (the default)      a new object per request;
//   .NonLazy()                        a single made when the container is built (eager);
//   .FromInstance(x)                  an object that lives elsewhere (a scene object, a settings record);
//   .FromMethod(f)                    made by a method, owned by the container, not injected;
//   .FromResolve(id)                  forwarded: whatever the container resolves for C;
//   .WithId("name")                   a named binding, found only by that name;
//   BindInterfacesTo<C>() / BindInterfacesAndSelfTo<C>()
//                                     one provider under every interface C lists in C::Interfaces (and C);
//   Bind<Factory<T, Args...>>()       a factory whose Create makes and injects a new T per call.
//
// Objects made by the container are constructed with (DiContainer&) when they have such a constructor, else by
// default, and then get their `Inject(DiContainer&)` called when they have one: services that depend on each
// other in a cycle resolve each other in Inject, never in their constructors (a constructor cycle is refused).
// After injection an object's `OnInjected()` is called when it has one (for components, IInjectable's), once
// the outermost resolution or injection has finished, so that every object of a cycle, and every component of
// an object tree injected together (Batch), has its collaborators before any hook runs; hooks run in the
// order the objects were injected. A failed resolution drops the hooks it held.
//
// Life cycle of a context: install bindings; Build() creates the non-lazy singles in binding order;
// Initialize() calls IInitializable::Initialize once, in binding order; Tick()/LateTick() each frame in
// binding order; Dispose() calls IDisposable::Dispose once, in reverse order of creation; the destructor frees
// what the container made, also in reverse order of creation. Only objects bound under a role get that role's
// calls, each object once however many bindings it has.
//
// Wiring faults (a missing or ambiguous binding, a constructor cycle, an abstract type without a source) raise
// ResolveError naming the type and the chain of types that asked for it ("no binding for IFoo (asked by Bar,
// asked by Baz)").
//
// A sub-container (a scene's context) resolves from its own bindings first, then from its parent's, and must
// end before its parent does; a parent's binding is made, injected and owned by the parent.
class DiContainer {
public:
    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* parent() const { return parent_; }
    std::unique_ptr<DiContainer> CreateSubContainer() { return std::make_unique<DiContainer>(this); }

    // Binding.
    template <class... Contracts>
    Binder<Contracts...> Bind();
    // Under every interface C lists in C::Interfaces (none when it lists none).
    template <class C>
    ScopeBinder<C> BindInterfacesTo(std::string id = {});
    // The same, and under C itself.
    template <class C>
    ScopeBinder<C> BindInterfacesAndSelfTo(std::string id = {});

    // Resolution. Resolve raises ResolveError when nothing, or more than one binding, matches.
    template <class T>
    T& Resolve(const std::string& id = {});
    template <class T>
    T* TryResolve(const std::string& id = {});
    // Every binding of T here and in the parents, this container's first, in binding order.
    template <class T>
    std::vector<T*> ResolveAll(const std::string& id = {});
    template <class T>
    bool HasBinding(const std::string& id = {}) const;

    // A new object of T, constructed as the container would and injected, owned by the caller.
    template <class T, class... Args>
    std::unique_ptr<T> Instantiate(Args&&... args);
    // Injects an object made elsewhere (a pool's clone, a scene component), then calls its OnInjected.
    template <class T>
    void Inject(T& object);
    // Runs `injections` (calls of Inject, resolutions) holding every after-injection hook until it returns:
    // the objects injected together all have their collaborators before any of their hooks runs.
    template <class F>
    void Batch(F&& injections);

    // Life cycle.
    void Build();
    void Initialize();
    void Tick();
    void LateTick();
    void Dispose();
    bool isInitialized() const { return initialized; }
    bool isDisposed() const { return disposed; }

    // Used by the binders.
    template <class C>
    std::shared_ptr<detail::Provider> AddProvider();
    template <class Contract, class C>
    void AddBinding(const std::shared_ptr<detail::Provider>& provider, const std::string& id);
    template <class C>
    void Adopt(std::unique_ptr<C> object, detail::Provider& provider);
    void RecordInstance(void* instance, detail::Provider& provider);
    template <class C>
    static std::unique_ptr<C> Construct(DiContainer& container);

private:
    struct Created {
        void* instance;
        detail::Provider* provider;
        std::function<void()> destroy; // empty when the container does not own it
    };
    struct ResolveScope; // keeps the chain of types being made, for error messages
    // One per chain of containers: what the resolution under way is making, and the hooks it holds.
    struct Resolution {
        std::vector<std::string> chain;
        std::vector<std::function<void()>> hooks;
        int depth = 0;
        bool runningHooks = false;
    };

    // The one binding of the type and id, here or in a parent, with the container that holds it.
    std::pair<DiContainer*, const detail::Binding*> FindOne(const detail::TypeKey& type, const std::string& id,
                                                            const std::string& name);
    void* Get(const detail::Binding& binding);
    // The provider that makes the objects of this one: for constructed singles, the first such provider of the
    // same concrete type here.
    detail::Provider& Canonical(detail::Provider& provider);
    // Runs `body` as part of the resolution under way, and the held hooks once the outermost part ends.
    template <class F>
    void Within(F&& body);
    void RunHooks();
    std::string Chain() const;
    void RefreshTickables();
    template <class Role>
    std::vector<Role*> Collect();
    [[noreturn]] void Fail(const std::string& message) const;

    DiContainer* parent_;
    std::vector<detail::Binding> bindings;
    std::vector<Created> created;
    std::vector<ITickable*> tickables;
    std::vector<ILateTickable*> lateTickables;
    std::size_t tickablesFor = static_cast<std::size_t>(-1); // the binding count the lists were made for
    Resolution* resolution;                                  // shared with the parents
    Resolution ownResolution;
    bool initialized = false;
    bool disposed = false;
};

// The second step of a binding statement: the scope and the source of the objects.
template <class C>
class ScopeBinder {
public:
    ScopeBinder(DiContainer& container, std::shared_ptr<detail::Provider> provider)
        : container(&container), provider(std::move(provider)) {}

    ScopeBinder& AsSingle() {
        provider->scope = detail::Provider::Scope::Single;
        return *this;
    }
    ScopeBinder& AsCached() { return AsSingle(); }
    ScopeBinder& AsTransient() {
        provider->scope = detail::Provider::Scope::Transient;
        return *this;
    }
    // Made when the container is built rather than on first use.
    ScopeBinder& NonLazy() {
        provider->nonLazy = true;
        provider->scope = detail::Provider::Scope::Single;
        return *this;
    }
    // An object that lives elsewhere (a scene object, a settings record); the container never frees it.
    ScopeBinder& FromInstance(C* object) {
        provider->scope = detail::Provider::Scope::Single;
        provider->instance = object;
        container->RecordInstance(object, *provider);
        provider->create = nullptr;
        provider->constructs = false;
        return *this;
    }
    ScopeBinder& FromInstance(C& object) { return FromInstance(&object); }
    // Made by the method, owned by the container, not injected.
    ScopeBinder& FromMethod(std::function<std::unique_ptr<C>(DiContainer&)> method) {
        provider->constructs = false;
        provider->create = [method = std::move(method)](DiContainer& c, detail::Provider& p) -> void* {
            std::unique_ptr<C> object = method(c);
            C* raw = object.get();
            c.Adopt(std::move(object), p);
            return raw;
        };
        return *this;
    }
    // Made by the method and owned elsewhere (a component of a new scene object): the container neither
    // injects nor frees it, nor calls its roles.
    ScopeBinder& FromMethodUnowned(std::function<C*(DiContainer&)> method) {
        provider->constructs = false;
        provider->create = [method = std::move(method)](DiContainer& c, detail::Provider&) -> void* {
            return method(c);
        };
        return *this;
    }
    // Forwards to whatever the container resolves for C (with this id): one object under several contracts.
    ScopeBinder& FromResolve(std::string id = {}) {
        provider->constructs = false;
        provider->create = [id = std::move(id)](DiContainer& c, detail::Provider&) -> void* {
            return &c.Resolve<C>(id);
        };
        provider->scope = detail::Provider::Scope::Single;
        return *this;
    }

private:
    DiContainer* container;
    std::shared_ptr<detail::Provider> provider;
};

// The first step of a binding statement: the contracts and the id.
template <class... Contracts>
class Binder {
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

public:
    explicit Binder(DiContainer& container) : container(&container) {}

    Binder& WithId(std::string value) {
        id = std::move(value);
        return *this;
    }

    template <class C>
    ScopeBinder<C> To() {
        static_assert(((std::is_same_v<Contracts, C> || std::is_base_of_v<Contracts, C>)&&...),
                      "the concrete type must derive from every contract");
        auto provider = container->AddProvider<C>();
        (container->AddBinding<Contracts, C>(provider, id), ...);
        return ScopeBinder<C>(*container, provider);
    }

    // With one contract, the contract is its own concrete type.
    ScopeBinder<First> AsSingle() { return To<First>().AsSingle(); }
    ScopeBinder<First> AsTransient() { return To<First>().AsTransient(); }
    ScopeBinder<First> NonLazy() { return To<First>().NonLazy(); }
    ScopeBinder<First> FromInstance(First* object) { return To<First>().FromInstance(object); }
    ScopeBinder<First> FromInstance(First& object) { return To<First>().FromInstance(&object); }
    ScopeBinder<First> FromMethod(std::function<std::unique_ptr<First>(DiContainer&)> method) {
        return To<First>().FromMethod(std::move(method));
    }

private:
    DiContainer* container;
    std::string id;
};

// Makes objects of T through the container that made the factory, with arguments for T's constructor.
template <class T, class... Args>
class Factory {
public:
    explicit Factory(DiContainer& container) : container(&container) {}
    std::unique_ptr<T> Create(Args... args) { return container->Instantiate<T>(std::forward<Args>(args)...); }

private:
    DiContainer* container;
};

// An installer adds a group of bindings to a container.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

// ----- implementation of the templates -----

struct DiContainer::ResolveScope {
    ResolveScope(DiContainer& c, std::string name) : chain(c.resolution->chain) { chain.push_back(std::move(name)); }
    ~ResolveScope() { chain.pop_back(); }
    std::vector<std::string>& chain;
};

template <class... Contracts>
Binder<Contracts...> DiContainer::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
    return Binder<Contracts...>(*this);
}

template <class C>
ScopeBinder<C> DiContainer::BindInterfacesTo(std::string id) {
    auto provider = AddProvider<C>();
    [&]<class... Is>(InterfaceList<Is...>) {
        (AddBinding<Is, C>(provider, id), ...);
    }(typename detail::InterfacesOf<C>::type{});
    return ScopeBinder<C>(*this, provider);
}

template <class C>
ScopeBinder<C> DiContainer::BindInterfacesAndSelfTo(std::string id) {
    auto provider = AddProvider<C>();
    [&]<class... Is>(InterfaceList<Is...>) {
        (AddBinding<Is, C>(provider, id), ...);
    }(typename detail::InterfacesOf<C>::type{});
    AddBinding<C, C>(provider, id);
    return ScopeBinder<C>(*this, provider);
}

template <class C>
std::unique_ptr<C> DiContainer::Construct(DiContainer& container) {
    if constexpr (std::is_abstract_v<C>) {
        container.Fail(TypeName<C>() + " is abstract and has no object bound");
    } else if constexpr (std::is_constructible_v<C, DiContainer&>) {
        return std::make_unique<C>(container);
    } else if constexpr (std::is_default_constructible_v<C>) {
        return std::make_unique<C>();
    } else {
        container.Fail(TypeName<C>() + " has neither a default constructor nor one taking the container");
    }
}

template <class C>
std::shared_ptr<detail::Provider> DiContainer::AddProvider() {
    auto provider = std::make_shared<detail::Provider>();
    provider->concreteName = TypeName<C>();
    provider->concrete = detail::TypeKey::Of<C>();
    provider->create = [](DiContainer& c, detail::Provider& p) -> void* {
        std::unique_ptr<C> object = Construct<C>(c);
        C* raw = object.get();
        c.Adopt(std::move(object), p);
        // Published before injection, so that a cycle through Inject finds this object.
        if (p.scope == detail::Provider::Scope::Single) p.instance = raw;
        c.Inject(*raw);
        return raw;
    };
    return provider;
}

template <class Contract, class C>
void DiContainer::AddBinding(const std::shared_ptr<detail::Provider>& provider, const std::string& id) {
    static_assert(std::is_same_v<Contract, C> || std::is_base_of_v<Contract, C>,
                  "the concrete type must derive from the contract");
    bindings.push_back(detail::Binding{detail::TypeKey::Of<Contract>(), TypeName<Contract>(), id, provider,
                                       &detail::Upcast<Contract, C>});
}

template <class C>
void DiContainer::Adopt(std::unique_ptr<C> object, detail::Provider& provider) {
    C* raw = object.release();
    created.push_back(Created{raw, &provider, [raw] { delete raw; }});
}

template <class T>
T& DiContainer::Resolve(const std::string& id) {
    auto [owner, binding] = FindOne(detail::TypeKey::Of<T>(), id, TypeName<T>());
    if (!binding) {
        std::string what = "no binding for " + TypeName<T>();
        if (!id.empty()) what += " with id \"" + id + "\"";
        Fail(what);
    }
    // A parent's binding is made and owned by the parent.
    return *static_cast<T*>(owner->Get(*binding));
}

template <class T>
T* DiContainer::TryResolve(const std::string& id) {
    if (!HasBinding<T>(id)) return nullptr;
    return &Resolve<T>(id);
}

template <class T>
std::vector<T*> DiContainer::ResolveAll(const std::string& id) {
    std::vector<T*> result;
    for (DiContainer* c = this; c; c = c->parent_)
        for (std::size_t i = 0; i < c->bindings.size(); ++i) {
            const detail::Binding& b = c->bindings[i];
            if (b.contract == detail::TypeKey::Of<T>() && b.id == id) result.push_back(static_cast<T*>(c->Get(b)));
        }
    return result;
}

template <class T>
bool DiContainer::HasBinding(const std::string& id) const {
    for (const DiContainer* c = this; c; c = c->parent_)
        for (const auto& b : c->bindings)
            if (b.contract == detail::TypeKey::Of<T>() && b.id == id) return true;
    return false;
}

template <class T, class... Args>
std::unique_ptr<T> DiContainer::Instantiate(Args&&... args) {
    std::unique_ptr<T> object;
    if constexpr (sizeof...(Args) == 0)
        object = Construct<T>(*this);
    else
        object = std::make_unique<T>(std::forward<Args>(args)...);
    Inject(*object);
    return object;
}

template <class F>
void DiContainer::Within(F&& body) {
    Resolution& r = *resolution;
    ++r.depth;
    try {
        body();
    } catch (...) {
        if (--r.depth == 0 && !r.runningHooks) r.hooks.clear();
        throw;
    }
    if (--r.depth == 0) RunHooks();
}

template <class T>
void DiContainer::Inject(T& object) {
    Within([&] {
        if constexpr (requires { object.Inject(*this); }) {
            ResolveScope scope(*this, TypeName<T>());
            object.Inject(*this);
        }
        if constexpr (requires { object.OnInjected(); })
            resolution->hooks.push_back([&object] { object.OnInjected(); });
    });
}

template <class F>
void DiContainer::Batch(F&& injections) {
    Within(std::forward<F>(injections));
}

template <class Role>
std::vector<Role*> DiContainer::Collect() {
    std::vector<Role*> result;
    std::vector<const detail::Provider*> seen;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const detail::Binding& b = bindings[i];
        if (!(b.contract == detail::TypeKey::Of<Role>())) continue;
        const detail::Provider* maker = &Canonical(*b.provider);
        bool single = maker->scope == detail::Provider::Scope::Single;
        if (single && std::find(seen.begin(), seen.end(), maker) != seen.end()) continue;
        seen.push_back(maker);
        result.push_back(static_cast<Role*>(Get(b)));
    }
    return result;
}

} // namespace Platform::DI
