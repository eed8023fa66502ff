/*
 * Keeps repositories by bundle name and forwards calls to the one named, answering null, false or
 * 0 when there is none. Creating a repository only stores it; its bundle can be read after the
 * task from its InitializeRepositoryTask has downloaded it. Ownership is shared, so a repository
 * handed to a caller outlives its entry here.
 */
#include "Core/Game/AssetsProviders/BundleRepositories.h"

namespace Tamsel::Core::Game::AssetsProviders {

std::shared_ptr<BundleRepository> BundleRepositories::CreateNewBundleRepositoryWithConfig(RepositoryConfig config) {
    if (bundles.contains(config.bundleName)) return nullptr;
    // Copied before the config is moved from, because the name is still needed as the map's key
    // afterwards.
    const std::string name = config.bundleName;
    auto repository = std::make_shared<BundleRepository>(std::move(config));
    bundles.emplace(name, repository);
    return repository;
}

const BundleRepository* BundleRepositories::Find(const std::string& name) const {
    auto found = bundles.find(name);
    return found == bundles.end() ? nullptr : found->second.get();
}

bool BundleRepositories::IsRepositoryInitializated(const std::string& name) const {
    const BundleRepository* repository = name.empty() ? nullptr : Find(name);
    return repository && repository->Initialized();
}

// Drops only the map's reference; a download under way holds its own and can still finish.
bool BundleRepositories::UnloadRepository(const std::string& name) { return bundles.erase(name) > 0; }

std::shared_ptr<Platform::Assets::ObjectTemplate> BundleRepositories::GetResourceFromBundle(
    const std::string& bundleName, const std::string& resourceName) const {
    const BundleRepository* repository = Find(bundleName);
    return repository ? repository->GetResourceByName(resourceName) : nullptr;
}

void BundleRepositories::FreeBundleResourcesByName(const std::string& bundleName) {
    if (auto found = bundles.find(bundleName); found != bundles.end()) found->second->FreeResources();
}

void BundleRepositories::FreeBundlesResources() {
    for (auto& [name, repository] : bundles) repository->FreeResources();
}

float BundleRepositories::GetBundleProgress(const std::string& bundleName) const {
    const BundleRepository* repository = Find(bundleName);
    return repository ? repository->Progress() : 0.0f;
}

} // namespace Tamsel::Core::Game::AssetsProviders
