#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Shop {

// Binds the shop service, one instance, and the availability port's default unless the game bound its rules.
class ShopModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Shop
