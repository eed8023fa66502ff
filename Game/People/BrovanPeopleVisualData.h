#pragma once

#include "Game/People/PeopleFieldNames.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleVisualData.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <string_view>

namespace Tamsel::Brovan::Game::People {

// On each visual template: its authored gender, the point alerts sit on and the delivery trolley.
class BrovanPeopleVisualData final : public Platform::Engine::ClonableComponent<BrovanPeopleVisualData>,
                                     public Brovan::People::IBrovanPeopleVisualData {
public:
    static constexpr std::string_view ALERT_PATH = "Root/pt_pos_circle";
    static constexpr std::string_view TROLLEY_PATH = "Trolley";

    Brovan::People::eBrovanPeopleGender gender = Brovan::People::eBrovanPeopleGender::UNDEFINED;

    static void DescribeFields(Platform::Fields::Fields<BrovanPeopleVisualData>& f) {
        f("gender", &BrovanPeopleVisualData::gender);
    }

    BrovanPeopleVisualData() = default;
    // A copy carries the authored gender; it finds its own points.
    BrovanPeopleVisualData(const BrovanPeopleVisualData& other)
        : ClonableComponent(other), IBrovanPeopleVisualData(other), gender(other.gender) {}

    Brovan::People::eBrovanPeopleGender Gender() const override { return gender; }
    Platform::Engine::Transform* AlertTransform() const override { return alertTransform; }
    Platform::Engine::Transform* FindAlertTransform() override;
    Platform::Engine::Transform* FindTrolleyTransform();
    // Exactly the trolley's child at the level (capped at the last) is active; nothing without a trolley.
    void UpdateTrolley(int level);

private:
    Platform::Engine::Transform* alertTransform = nullptr;
    Platform::Engine::Transform* trolleyTransform = nullptr;
};

} // namespace Tamsel::Brovan::Game::People
