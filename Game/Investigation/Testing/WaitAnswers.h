#pragma once

#include "Game/Purchases/Testing/NoPurchases.h"
#include "Game/TimeToGems/ITimeToGemsService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerSystem.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"

#include <cmath>
#include <functional>
#include <vector>

namespace Tamsel::Brovan::Game::Investigation::Testing {

// What finishing or shortening a wait asks: the session's five hours, a gem per started ten seconds, a set
// video reduction (the remaining times asked are kept) and a gem spend whose server answer waits until the
// test gives it (a refusal never calls back).
struct WaitAnswers : Session::ISessionService,
                     TimeToGems::ITimeToGemsService,
                     ProgressTimeReducer::IProgressTimeReducerSystem,
                     Purchases::Testing::NoPurchases {
    void AddActiveSessionToCount() override {}
    int GetSessionCount() const override { return 1; }
    int GetDaysSinceFirstSession() const override { return 0; }
    float GetHoursSinceFirstSession() const override { return 5; }
    int GetGemsCost(float time) const override { return static_cast<int>(std::ceil(time / 10)); }
    std::int32_t GetReductionTime(std::int32_t remaining) const override {
        asked.push_back(remaining);
        return reduction;
    }
    std::int32_t GetRemainingCooldown(const std::string&) const override { return 0; }
    void StartCooldown(const std::string&, std::int32_t) override {}
    void Initialize() override {}
    void Dispose() override {}
    ProgressTimeReducer::ProgressTimeReducerPersistentData GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const ProgressTimeReducer::ProgressTimeReducerPersistentData&) override {}
    std::int32_t GetRemainingAds(const std::string&, std::int32_t) const override { return 0; }
    void SpendGems(int gems, std::function<void()> onSuccess, std::function<void()>) override {
        spent.push_back(gems);
        pending = std::move(onSuccess);
    }
    std::int32_t reduction = 0;
    mutable std::vector<std::int32_t> asked;
    std::vector<int> spent;
    std::function<void()> pending;
};

} // namespace Tamsel::Brovan::Game::Investigation::Testing
