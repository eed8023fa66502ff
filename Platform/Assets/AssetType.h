#pragma once

#include "Platform/Assets/SpriteFields.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Fields/ReadContext.h"
#include "Platform/Fields/Value.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Platform::Assets {

// What an asset is read from: one asset entry of a data file, a JSON object whose "type" names the asset type
// and whose other keys are the asset's fields. A built-in resource file holds one entry; a bundle's manifest
// holds one per asset, each with its "path" as well.
struct AssetData {
    // The asset's name: its file name without folder and extension.
    std::string_view name;
    Fields::Value fields;
    // The entry as JSON text.
    std::string_view text;
};

// Reads an entry's fields onto a record: every key but "type" and "path" is one of the record's fields.
template <class C>
bool ReadEntryFields(C& record, const AssetData& data, Fields::ReadContext& context) {
    return Fields::DescriptionOf<C>().Read(&record, data.fields, context, {"type", "path"});
}

// How an asset type is named in data files and read from an entry. A record with DescribeFields and a static
// `AssetTypeName` gets its traits from the primary template; other types specialise it.
template <class T>
struct AssetTraits {
    static_assert(Fields::Describable<T>, "an asset type is a record with DescribeFields, or specialises AssetTraits");
    static constexpr std::string_view Name = T::AssetTypeName;
    static std::shared_ptr<T> Read(const AssetData& data, Fields::ReadContext& context) {
        auto asset = std::make_shared<T>();
        if (!ReadEntryFields(*asset, data, context)) return nullptr;
        return asset;
    }
};

// The engine's sprite, the asset asked for most: {"type": "Sprite", "width": 64, "height": 64}, named after
// its file unless it names itself.
template <>
struct AssetTraits<Engine::Sprite> {
    static constexpr std::string_view Name = "Sprite";
    static std::shared_ptr<Engine::Sprite> Read(const AssetData& data, Fields::ReadContext& context) {
        detail::SpriteRecord record;
        if (!ReadEntryFields(record, data, context)) return nullptr;
        if (record.name.empty()) record.name = std::string(data.name);
        return record.Make();
    }
};

// A type of asset as requests name it: loaders compare the entry's "type" with its name and read the entry
// with its reader. Types compare by their C++ type: a request finds only assets of exactly that type.
class AssetType {
public:
    template <class T>
    static const AssetType& Of() {
        static const AssetType type(typeid(T), std::string(AssetTraits<T>::Name), &ReadAs<T>);
        return type;
    }

    const std::string& name() const { return name_; }
    std::type_index id() const { return id_; }
    template <class T>
    bool Is() const {
        return id_ == std::type_index(typeid(T));
    }
    bool operator==(const AssetType& other) const { return id_ == other.id_; }

    // An asset of this type from an entry of this type; null, with the context's error, when the entry's
    // fields do not make one.
    std::shared_ptr<void> Read(const AssetData& data, Fields::ReadContext& context) const {
        return reader(data, context);
    }

private:
    using Reader = std::shared_ptr<void> (*)(const AssetData&, Fields::ReadContext&);

    AssetType(const std::type_info& id, std::string name, Reader reader)
        : id_(id), name_(std::move(name)), reader(reader) {}

    template <class T>
    static std::shared_ptr<void> ReadAs(const AssetData& data, Fields::ReadContext& context) {
        return AssetTraits<T>::Read(data, context);
    }

    std::type_index id_;
    std::string name_;
    Reader reader;
};

} // namespace Platform::Assets
