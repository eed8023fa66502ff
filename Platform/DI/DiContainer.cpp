/*
 * Finds the binding for a requested type, makes or reuses its object, and drives bound objects
 * from Build to teardown. FindOne picks the binding and the container holding it, Canonical picks
 * the provider, and Get creates inside Within, which calls RunHooks when the outermost call ends.
 * The created list sets the order of disposal and destruction, the binding list that of Initialize
 * and Tick.
 */
#include "Platform/DI/DiContainer.h"

namespace Platform::DI {

// A whole chain of containers shares the root's Resolution, so a request that passes to a parent
// keeps one depth and one hook queue.
DiContainer::DiContainer(DiContainer* parent)
    : parent_(parent), resolution(parent ? parent->resolution : &ownResolution) {}

DiContainer::~DiContainer() {
    // Dispose methods run while all the objects still exist; freeing starts afterwards.
    Dispose();
    // Reverse order of creation: later objects may refer to earlier ones while they go.
    while (!created.empty()) {
        Created entry = std::move(created.back());
        created.pop_back();
        if (entry.destroy) entry.destroy();
    }
}

std::pair<DiContainer*, const detail::Binding*> DiContainer::FindOne(const detail::TypeKey& type, const std::string& id,
                                                                     const std::string& name) {
    for (DiContainer* c = this; c; c = c->parent_) {
        const detail::Binding* found = nullptr;
        for (const auto& b : c->bindings) {
            if (!(b.contract == type) || b.id != id) continue;
            if (found && found->provider != b.provider)
                Fail("more than one binding for " + name + (id.empty() ? "" : " with id \"" + id + "\""));
            found = &b;
        }
        if (found) return {c, found};
    }
    return {nullptr, nullptr};
}

detail::Provider& DiContainer::Canonical(detail::Provider& provider) {
    if (provider.scope != detail::Provider::Scope::Single || !provider.constructs) return provider;
    for (const auto& b : bindings) {
        detail::Provider& other = *b.provider;
        if (other.scope == detail::Provider::Scope::Single && other.constructs && other.concrete == provider.concrete)
            return other;
    }
    return provider;
}

void* DiContainer::Get(const detail::Binding& binding) {
    detail::Provider& provider = Canonical(*binding.provider);
    // This must precede the constructing check: a constructed single is published before its
    // Inject runs, so a cycle through Inject returns here. A transient has no such instance, and
    // its cycle is refused.
    if (provider.scope == detail::Provider::Scope::Single && provider.instance)
        return binding.upcast(provider.instance);
    if (!provider.create) Fail("nothing to make " + binding.contractName + " from");
    if (provider.constructing)
        Fail("circular dependency on " + provider.concreteName + " while constructing; resolve it in Inject instead");

    void* instance = nullptr;
    Within([&] {
        ResolveScope scope(*this, provider.concreteName);
        provider.constructing = true;
        try {
            instance = provider.create(*this, provider);
        } catch (...) {
            // Cleared on failure too, or the next request would be reported as a circular
            // dependency.
            provider.constructing = false;
            throw;
        }
        provider.constructing = false;
        // Singles from a method or a forward are stored only here; constructed ones already were.
        if (provider.scope == detail::Provider::Scope::Single) provider.instance = instance;
    });
    return binding.upcast(instance);
}

void DiContainer::RunHooks() {
    Resolution& r = *resolution;
    // A hook that resolves something runs the hooks that resolution holds from this loop, in order.
    if (r.runningHooks) return;
    r.runningHooks = true;
    try {
        // Hooks may append hooks, so the size is read again on each pass, and each hook is moved
        // out first because growth can relocate the vector under it.
        for (std::size_t i = 0; i < r.hooks.size(); ++i) {
            std::function<void()> hook = std::move(r.hooks[i]);
            hook();
        }
    } catch (...) {
        r.hooks.clear();
        r.runningHooks = false;
        throw;
    }
    r.hooks.clear();
    r.runningHooks = false;
}

void DiContainer::RecordInstance(void* instance, detail::Provider& provider) {
    created.push_back(Created{instance, &provider, {}});
}

// Innermost first: a chain of Baz, Bar, Bar gives " (asked by Bar, asked by Baz)".
std::string DiContainer::Chain() const {
    std::string text;
    const std::vector<std::string>& chain = resolution->chain;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin() && *it == *(it - 1)) continue; // made, then injected: one step
        text += text.empty() ? " (asked by " : ", asked by ";
        text += *it;
    }
    return text.empty() ? text : text + ")";
}

void DiContainer::Fail(const std::string& message) const { throw ResolveError(message + Chain()); }

void DiContainer::Build() {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const detail::Binding& b = bindings[i];
        // The flag comes from this binding but the instance from the shared provider, so one
        // non-lazy binding is enough to make a single that other bindings leave lazy.
        if (b.provider->nonLazy && !Canonical(*b.provider).instance) Get(b);
    }
}

void DiContainer::Initialize() {
    if (initialized) return;
    initialized = true;
    // Collect makes every object before the first Initialize runs.
    for (IInitializable* object : Collect<IInitializable>()) object->Initialize();
}

void DiContainer::RefreshTickables() {
    // The starting value matches no real count, so the first frame always collects; later only
    // added bindings do.
    if (tickablesFor == bindings.size()) return;
    tickables = Collect<ITickable>();
    lateTickables = Collect<ILateTickable>();
    tickablesFor = bindings.size();
}

void DiContainer::Tick() {
    if (disposed) return;
    RefreshTickables();
    for (ITickable* object : tickables) object->Tick();
}

void DiContainer::LateTick() {
    if (disposed) return;
    RefreshTickables();
    for (ILateTickable* object : lateTickables) object->LateTick();
}

void DiContainer::Dispose() {
    if (disposed) return;
    disposed = true;
    // Reverse order of creation, each object once, only when it is bound under IDisposable.
    const detail::TypeKey& disposable = detail::TypeKey::Of<IDisposable>();
    std::vector<void*> done;
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        // One object given to two FromInstance bindings is recorded twice.
        if (std::find(done.begin(), done.end(), it->instance) != done.end()) continue;
        for (const auto& b : bindings) {
            if (!(b.contract == disposable) || &Canonical(*b.provider) != it->provider) continue;
            done.push_back(it->instance);
            static_cast<IDisposable*>(b.upcast(it->instance))->Dispose();
            break;
        }
    }
}

} // namespace Platform::DI
