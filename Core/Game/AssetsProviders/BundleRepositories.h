#pragma once

#include "Core/Game/AssetsProviders/BundleRepository.h"
#include "Core/Game/AssetsProviders/RepositoryConfig.h"
#include "Platform/Assets/ObjectTemplate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::AssetsProviders {

// Named bundle repositories, for code that downloads bundles of its own.
class BundleRepositories {
public:
    // A new repository (in error until its download succeeds) stored under the config's bundle name; null
    // when that name is taken.
    std::shared_ptr<BundleRepository> CreateNewBundleRepositoryWithConfig(RepositoryConfig config);
    // The name is not empty, its repository exists and has downloaded its bundle.
    bool IsRepositoryInitializated(const std::string& name) const;
    // Forgets the repository (its bundle stays loaded); whether it was there.
    bool UnloadRepository(const std::string& name);

    // The object template of that name in the bundle; null when the repository, its bundle or the template
    // is missing.
    std::shared_ptr<Platform::Assets::ObjectTemplate> GetResourceFromBundle(const std::string& bundleName,
                                                                            const std::string& resourceName) const;
    // One asset of type T; null when the repository or the asset is missing.
    template <class T>
    std::shared_ptr<T> GetResourceFromBundle(const std::string& bundleName, const std::string& resourceName) const {
        const BundleRepository* repository = Find(bundleName);
        return repository ? repository->GetResourceByType<T>(resourceName) : nullptr;
    }
    // Every asset of type T; nullopt when the repository is missing.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> GetResourcesFromBundle(const std::string& bundleName) const {
        const BundleRepository* repository = Find(bundleName);
        if (!repository) return std::nullopt;
        return repository->GetResourcesByType<T>();
    }
    // The object templates of the bundle that carry a component of type T; empty when the repository is
    // missing or not initialised.
    template <class T>
    std::vector<std::shared_ptr<Platform::Assets::ObjectTemplate>> GetResourcesFromBundleWithComponent(
        const std::string& bundleName) const {
        std::vector<std::shared_ptr<Platform::Assets::ObjectTemplate>> found;
        if (!IsRepositoryInitializated(bundleName)) return found;
        for (auto& original : Find(bundleName)->GetResourcesByType<Platform::Assets::ObjectTemplate>())
            if (original->template HasComponent<T>()) found.push_back(std::move(original));
        return found;
    }

    // Unload one repository's bundle, or every one's; what was taken from them stays.
    void FreeBundleResourcesByName(const std::string& bundleName);
    void FreeBundlesResources();

    // The download progress of the repository (0 to 1); 0 when it has none in progress.
    float GetBundleProgress(const std::string& bundleName) const;

private:
    const BundleRepository* Find(const std::string& name) const;

    std::map<std::string, std::shared_ptr<BundleRepository>> bundles;
};

} // namespace Tamsel::Core::Game::AssetsProviders
