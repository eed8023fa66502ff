#pragma once

#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Platform::Contexts {

class InstallerRegistry;

// A context's installers as scene data names them (registered as "SceneContext"):
//
//     {"name": "Context", "components": [{"type": "SceneContext",
//        "installers": ["BrovanGeneralSettingsInstaller", "BrovanVisualSettingsInstaller"],
//        "sceneInstallers": ["Installers:BrovanGameInstaller"]}]}
//
// `installers` are installer types by name (InstallerRegistry), made anew each time the context is built;
// `sceneInstallers` are installer components of the same file. Installed in that order: the named ones in
// list order, then the scene installers in list order. A scene holds at most one. In a scene it fills the
// scene's context; in the file of the project's own objects, the project context.
class SceneContext : public Engine::Component {
public:
    std::vector<std::string> installers;
    std::vector<Engine::Ref<SceneInstaller>> sceneInstallers;

    static void DescribeFields(Fields::Fields<SceneContext>& f) {
        f("installers", &SceneContext::installers);
        f("sceneInstallers", &SceneContext::sceneInstallers);
    }

    // Installs the installers into `container`. False, with the reason, for a name the registry does not know
    // or a scene installer that is missing; nothing is installed then.
    bool InstallBindings(DI::DiContainer& container, const InstallerRegistry& registry, std::string& error) const;

    // The one SceneContext on the objects or their descendants (inactive ones too), null when there is none.
    // False, with the reason, when there are several.
    static bool FindIn(const std::vector<Engine::SceneObject*>& roots, SceneContext*& context, std::string& error);
};

} // namespace Platform::Contexts
