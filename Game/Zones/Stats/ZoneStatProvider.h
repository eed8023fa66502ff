#pragma once

#include "Core/Game/Utils/IColorLibrary.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/Zones/Stats/IZoneStatProvider.h"
#include "Game/Zones/Stats/ZoneStatsConstants.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Platform/DI/DiContainer.h"

#include <string_view>

namespace Tamsel::Brovan::Game::Zones {

// The base of the providers that read one kind of room: the zone seen as a T (none when it is not one gives no
// figures), the colours and the length of a game hour.
template <class T>
class ZoneStatProvider : public IZoneStatProvider {
public:
    explicit ZoneStatProvider(Brovan::Zones::BrovanZoneController& zone) : zone(dynamic_cast<T*>(&zone)) {}

    void Inject(Platform::DI::DiContainer& container) override {
        colorLibrary = container.TryResolve<Core::Game::Utils::IColorLibrary>();
        balanceSettings = container.TryResolve<Settings::BalanceSettings>();
    }
    std::vector<StatModel> GetZoneStats() override { return zone ? GetStats(*zone) : std::vector<StatModel>{}; }

protected:
    virtual std::vector<StatModel> GetStats(T& room) = 0;

    // Seconds of play per game hour.
    float Hour() const {
        return balanceSettings ? balanceSettings->secondsPerGameHour : Settings::BalanceSettings{}.secondsPerGameHour;
    }
    std::string Positive(std::string_view text) const {
        return Colored(ZoneStatsConstants::POSITIVE_COLOR_KEY_ID, text);
    }
    std::string Negative(std::string_view text) const {
        return Colored(ZoneStatsConstants::NEGATIVE_COLOR_KEY_ID, text);
    }
    std::string Neutral(std::string_view text) const { return Colored(ZoneStatsConstants::NEUTRAL_COLOR_KEY_ID, text); }

    T* zone;
    const Core::Game::Utils::IColorLibrary* colorLibrary = nullptr;
    const Settings::BalanceSettings* balanceSettings = nullptr;

private:
    std::string Colored(std::string_view key, std::string_view text) const {
        return ZoneStatsConstants::GetManagementColorFormat(colorLibrary, key, text);
    }
};

} // namespace Tamsel::Brovan::Game::Zones
