#pragma once

#include "Platform/Assets/AnyAsset.h"
#include "Platform/Assets/AssetType.h"

#include <string>
#include <string_view>

namespace Platform::Assets {

// Reading one asset entry (see AssetData), shared by the built-in resources and the bundles.
class AssetEntry {
public:
    // The asset of that type; empty without a word when the entry holds an asset of another type; empty and
    // logged ("#Assets# <label>: ...") when the text is not an entry or its fields are refused.
    static AnyAsset Read(std::string_view text, const AssetType& type, std::string_view assetName,
                         std::string_view label);
    // The name of the asset at a path: its last segment without the extension ("UI/Icons/icon_money.png"
    // gives "icon_money").
    static std::string NameOf(std::string_view path);
};

} // namespace Platform::Assets
