#pragma once

#include "Platform/Assets/AssetType.h"

#include <memory>
#include <utility>

namespace Platform::Assets {

// A loaded asset of whatever type, with that type: what loaders and providers hand each other before the
// caller takes it as the type it asked for.
class AnyAsset {
public:
    AnyAsset() = default;
    AnyAsset(std::shared_ptr<void> object, const AssetType& type)
        : object(std::move(object)), type_(this->object ? &type : nullptr) {}

    template <class T>
    static AnyAsset From(std::shared_ptr<T> object) {
        return AnyAsset(std::move(object), AssetType::Of<T>());
    }

    // The asset as a T; null when it is none or of another type.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!object || !type_->Is<T>()) return nullptr;
        return std::static_pointer_cast<T>(object);
    }

    // Null when there is no asset.
    const AssetType* type() const { return type_; }
    const void* get() const { return object.get(); }
    explicit operator bool() const { return object != nullptr; }

private:
    std::shared_ptr<void> object;
    const AssetType* type_ = nullptr;
};

} // namespace Platform::Assets
