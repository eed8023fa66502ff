/*
 * Turns a context's two installer lists into bindings in a container, and finds the single context
 * among a scene's roots. InstallBindings resolves both lists before a second pass installs them,
 * so a bad entry late in either list leaves the container untouched. FindIn collects the contexts
 * of all roots before judging, since two of them may sit under different roots.
 */
#include "Platform/Contexts/SceneContext.h"

#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/DI/DiContainer.h"

#include <memory>

namespace Platform::Contexts {

bool SceneContext::InstallBindings(DI::DiContainer& container, const InstallerRegistry& registry,
                                   std::string& error) const {
    // Everything is made and checked before anything is installed.
    std::vector<std::unique_ptr<DI::Installer>> named;
    for (const std::string& name : installers) {
        named.push_back(registry.Create(name));
        if (!named.back()) {
            error = "the scene context names an installer that is not registered: '" + name + "'";
            return false;
        }
    }
    // These pointers are borrowed from the scene's objects, while the named installers are owned
    // by this call and destroyed when it returns.
    std::vector<SceneInstaller*> components;
    for (std::size_t i = 0; i < sceneInstallers.size(); ++i) {
        components.push_back(sceneInstallers[i].Get());
        if (!components.back()) {
            error = "the scene context's sceneInstallers[" + std::to_string(i) + "] names no installer";
            return false;
        }
    }
    for (const auto& installer : named) installer->InstallBindings(container);
    for (SceneInstaller* installer : components) installer->InstallBindings(container);
    return true;
}

bool SceneContext::FindIn(const std::vector<Engine::SceneObject*>& roots, SceneContext*& context, std::string& error) {
    std::vector<SceneContext*> found;
    for (Engine::SceneObject* root : roots)
        for (SceneContext* context : root->GetComponentsInChildren<SceneContext>(true)) found.push_back(context);
    if (found.size() > 1) {
        // At least two were found, so both names in the message exist.
        error = "a scene holds one SceneContext, this one holds " + std::to_string(found.size()) + " (on '" +
                found[0]->gameObject().name() + "' and '" + found[1]->gameObject().name() + "')";
        return false;
    }
    context = found.empty() ? nullptr : found[0];
    return true;
}

} // namespace Platform::Contexts
