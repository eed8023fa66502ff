#pragma once

#include "packages/fsm/Runtime/FsmBase.h"
#include "packages/fsm/Runtime/SubFSMLoader.h"

#include <memory>
#include <string>

namespace Platform::Fsm {
class Graph;
}

namespace Tamsel::Fsm {

// The loaded machine: besides the machines below it in the scene, it enables sub-machines by name, made on
// first use from the templates under `folderPath` named `prefix` + name, and reused afterwards. The people's
// and the dialogs' machines derive from it.
class MachineSettings;

class AsyncLoadedFsm : public Platform::Engine::ClonableComponent<AsyncLoadedFsm, FsmBase<AsyncLoadedFsm>> {
public:
    AsyncLoadedFsm() = default;
    AsyncLoadedFsm(const AsyncLoadedFsm& other);
    ~AsyncLoadedFsm() override;

    // Finds the references again every time and makes a new loader, which adopts the sub-machines made
    // before under this object.
    void Initialize() override;
    // Keeps the controller, which every sub-machine enabled by name is handed.
    void SetReferences(Platform::Object* controller) override;
    // Loads (or reuses) the sub-machine, hands it the controller, activates its object and enables it. Other
    // machines below stay as they are. Nothing changes when the name has no template.
    void EnableSubFsm(const std::string& subFsmName);

    void Inject(Platform::DI::DiContainer& container) override;

    // Reads the template settings of a graph's "machine" member ("folderPath", "prefix", "isManualUpdate");
    // false with the problem when it has one this class does not know.
    bool ReadSettings(const Platform::Fsm::Graph& graph, std::string& problem);

    SubFSMLoader* fsmLoader() const { return _fsmLoader.get(); }

    // Authored settings: where the sub-machine templates are and how their names start.
    std::string folderPath;
    std::string prefix;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        FsmBase<AsyncLoadedFsm>::DescribeFields(f);
        f("folderPath", &AsyncLoadedFsm::folderPath).NotEmpty();
        f("prefix", &AsyncLoadedFsm::prefix).NotEmpty();
    }
    // From the container when it has one bound; the machine makes its loader itself otherwise.
    SubFSMLoader::Factory* loaderFactory = nullptr;
    Platform::Object* controller = nullptr;

protected:
    // The settings this class reads, for a class that reads more.
    void ReadSettings(MachineSettings& settings);

    std::unique_ptr<SubFSMLoader> _fsmLoader;
};

} // namespace Tamsel::Fsm
