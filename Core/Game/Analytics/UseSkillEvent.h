#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

// A lawyer skill activated: category "UseSkill", named by the skill's id, without a value.
class UseSkillEvent final : public DesignEvent {
public:
    explicit UseSkillEvent(std::string skillId) : DesignEvent(std::move(skillId), {}, {"UseSkill"}) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<UseSkillEvent>(*this); }
};

} // namespace Tamsel::Analytics
