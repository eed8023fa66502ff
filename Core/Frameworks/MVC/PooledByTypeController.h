#pragma once

#include "Core/Frameworks/MVC/IUpdatableView.h"
#include "Core/Frameworks/MVC/PoolByTypeNode.h"
#include "Platform/Common/IDisposable.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Frameworks::MVC {

class GenericPooledController;
class IModel;

// One pooled controller per type name, in the order edited with the scene. Show initialises it on first use;
// the other operations expect it initialised. A type that no node has is logged as a warning and yields null
// or false.
class PooledByTypeController : public Platform::Engine::Component,
                               public Platform::DI::IInitializable,
                               public Platform::IDisposable {
public:
    std::vector<PoolByTypeNode> Pools;

    static void DescribeFields(Platform::Fields::Fields<PooledByTypeController>& f);

    void Initialize() override;
    void Dispose() override;

    // The pool of the first node whose type is exactly `type`; null, with a warning, when there is none.
    GenericPooledController* FindPool(std::string_view type) const;

    IUpdatableView<>* Show(std::string_view type, IModel* model);
    bool FreeView(std::string_view type, IUpdatableView<>* view);
    bool FreeView(std::string_view type, IModel* model);
    // Without a type: every node's pool is asked in order until one frees it (each pool asked cleans a view
    // before it tries to free it).
    bool FreeView(IUpdatableView<>* view);
    bool FreeView(IModel* model);
    void FreeAll();

    bool isInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

} // namespace Tamsel::Frameworks::MVC
