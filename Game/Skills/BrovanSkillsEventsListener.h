#pragma once

#include "Modules/Skills/Runtime/Secondary/ISkillsEventsListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}

namespace Tamsel::Brovan::Game::Skills {

class ISkillStaff;
class ISkillsMenus;

// What a skill's start, end and cooldown change elsewhere: a rare draft is drawn anew, the delivery workers' speed is
// computed again, the menus that show skills refresh, and an activation is told to the gameplay hub and analytics.
class BrovanSkillsEventsListener : public Brovan::Skills::ISkillsEventsListener {
public:
    BrovanSkillsEventsListener(ISkillsMenus& menus, ISkillStaff& staff, Events::IGameplayEventsListener* gameplay,
                               Analytics::IAnalyticsProvider* analytics)
        : menus(menus), staff(staff), gameplay(gameplay), analytics(analytics) {}
    explicit BrovanSkillsEventsListener(Platform::DI::DiContainer& container);

    void OnActivated(Brovan::Skills::SkillController& skill) override;
    void OnDeactivated(Brovan::Skills::SkillController& skill) override;
    void OnFinishedCooldown(Brovan::Skills::SkillController& skill) override;
    // A new draft, whatever the skills.
    void RefreshDraft();

private:
    void RefreshMenus();

    ISkillsMenus& menus;
    ISkillStaff& staff;
    Events::IGameplayEventsListener* gameplay;
    Analytics::IAnalyticsProvider* analytics;
};

} // namespace Tamsel::Brovan::Game::Skills
