/*
 * Turns the JSON text of one entry into an asset of a requested type, and derives asset names from
 * paths. Read parses the text, compares its type name with the requested one and only then lets
 * the type's reader at the fields, so an entry of another type is not judged by fields it does not
 * have.
 */
#include "Platform/Assets/AssetEntry.h"

#include "Platform/Engine/Log.h"
#include "Platform/Fields/Document.h"

namespace Platform::Assets {

namespace {

std::optional<std::string> EntryType(const Fields::Value& root) {
    if (root.kind() != Fields::Value::Kind::Object) return std::nullopt;
    std::optional<Fields::Value> type = root.Find("type");
    if (!type || type->kind() != Fields::Value::Kind::Text) return std::nullopt;
    return type->AsText();
}

} // namespace

AnyAsset AssetEntry::Read(std::string_view text, const AssetType& type, std::string_view assetName,
                          std::string_view label) {
    std::string error;
    std::optional<Fields::Document> document = Fields::Document::Parse(text, error);
    if (!document) {
        Engine::Log::Error("#Assets# " + std::string(label) + ": " + error);
        return {};
    }
    std::optional<std::string> entryType = EntryType(document->Root());
    if (!entryType) {
        Engine::Log::Error("#Assets# " + std::string(label) + ": not an asset (an object with a \"type\" text)");
        return {};
    }
    if (*entryType != type.name()) return {};
    Fields::ReadContext context;
    std::shared_ptr<void> asset = type.Read(AssetData{assetName, document->Root(), text}, context);
    if (!asset) {
        Engine::Log::Error("#Assets# " + std::string(label) + ": " + context.error());
        return {};
    }
    return AnyAsset(std::move(asset), type);
}

std::string AssetEntry::NameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A leading dot starts no extension: ".icons" stays whole, while "icon.big.png" gives
    // "icon.big". The folder is cut first, so the dot in "v1.2/icon" is not taken for one.
    const std::size_t dot = file.find_last_of('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

} // namespace Platform::Assets
