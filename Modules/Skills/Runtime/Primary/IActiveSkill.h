#pragma once

#include <string>

namespace Tamsel::Brovan::Skills {

// What a feature reads of an active skill whose effect it applies.
class IActiveSkill {
public:
    virtual ~IActiveSkill() = default;
    // The skill row's value.
    virtual float Value() const = 0;
    // What the row names as affected: a procedure type, a document id or a draft row id, by type.
    virtual const std::string& ProcedureAffected() const = 0;
    // One use of the effect: a skill with charges loses one, an instant skill ends, a timed one is unchanged.
    virtual void EffectApplied() = 0;
};

} // namespace Tamsel::Brovan::Skills
