/*
 * Runs a machine that can gain sub-machines after its setup. Initialize creates the loader that
 * EnableSubFsm depends on, and a sub-machine loaded by name joins the child list, where the base
 * class looks for the enabled machine to tick. The authored settings must therefore be read before
 * Initialize, which passes the folder and prefix to the loader.
 */
#include "packages/fsm/Runtime/AsyncLoadedFsm.h"

#include "packages/fsm/Runtime/MachineSettings.h"

#include <algorithm>

namespace Tamsel::Fsm {

// The loader, factory and controller are not copied, so a copy needs its own Initialize before it
// can enable anything by name.
AsyncLoadedFsm::AsyncLoadedFsm(const AsyncLoadedFsm& other)
    : ClonableComponent<AsyncLoadedFsm, FsmBase<AsyncLoadedFsm>>(other), folderPath(other.folderPath),
      prefix(other.prefix) {}

AsyncLoadedFsm::~AsyncLoadedFsm() = default;

void AsyncLoadedFsm::Initialize() {
    CollectReferences();
    _fsmLoader = loaderFactory ? loaderFactory->Create(folderPath, prefix, gameObject())
                               : std::make_unique<SubFSMLoader>(folderPath, prefix, gameObject(), _container);
    InitializeMachines();
}

void AsyncLoadedFsm::SetReferences(Platform::Object* value) { controller = value; }

void AsyncLoadedFsm::EnableSubFsm(const std::string& subFsmName) {
    if (!_fsmLoader) {
        Platform::Engine::Log::Error("#Fsm# " + Name() + " enables the sub-machine " + subFsmName +
                                     " before it was initialised");
        return;
    }
    AsyncLoadedFsm* sub = _fsmLoader->Load(subFsmName);
    if (!sub) return;
    // A reused sub-machine is already in the list; a second entry would have it disposed and
    // initialised twice.
    bool listed = std::any_of(_children.begin(), _children.end(),
                              [sub](const Platform::Engine::Ref<AsyncLoadedFsm>& c) { return c.Get() == sub; });
    if (!listed) {
        _children.emplace_back(sub);
        ChildrenChanged();
    }
    // The controller goes in before Enable, so it is there when the sub-machine starts.
    sub->SetReferences(controller);
    sub->gameObject().SetActive(true);
    sub->Enable();
}

void AsyncLoadedFsm::Inject(Platform::DI::DiContainer& container) {
    FsmBase<AsyncLoadedFsm>::Inject(container);
    loaderFactory = container.TryResolve<SubFSMLoader::Factory>();
}

bool AsyncLoadedFsm::ReadSettings(const Platform::Fsm::Graph& graph, std::string& problem) {
    MachineSettings settings(graph);
    ReadSettings(settings);
    return settings.Finish(problem);
}

void AsyncLoadedFsm::ReadSettings(MachineSettings& settings) {
    settings.Read("folderPath", folderPath);
    settings.Read("prefix", prefix);
    settings.Read("isManualUpdate", isManualUpdate);
}

} // namespace Tamsel::Fsm
