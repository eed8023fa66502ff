#include "Core/Game/InApp/NativeInApp.h"

#include "Platform/Engine/Device.h"
#include "Platform/Globalization/CultureInfo.h"
#include "Platform/Globalization/NumberFormatter.h"

namespace Tamsel::Core::InApp {

std::string NativeInApp::price() const {
    if (Platform::Engine::Device::systemLanguage() == Platform::Engine::SystemLanguage::Japanese)
        return JapanesePrice(priceValue);
    return storePrice;
}

std::string NativeInApp::JapanesePrice(float value) {
    using Platform::Globalization::CultureInfo;
    const CultureInfo* japan = CultureInfo::GetCulture("ja-JP");
    std::string text = Platform::Globalization::NumberFormatter::Format(
        value, "C", japan ? japan->numberFormat() : CultureInfo::InvariantCulture().numberFormat());
    // The culture's own sign goes, whole (one character of several bytes), and the yen sign takes its place.
    std::size_t first = text.empty() ? 0 : 1;
    while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) ++first;
    return "\u00A5" + text.substr(first);
}

} // namespace Tamsel::Core::InApp
