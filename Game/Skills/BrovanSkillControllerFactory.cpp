/*
 * Turns a static skill row into a controller with its matching model. The row's kind is checked
 * first, then the three collaborators are resolved, and the branches below pair model and
 * controller. The controller receives its model as a unique pointer, and the model receives the
 * row.
 */
#include "Game/Skills/BrovanSkillControllerFactory.h"

#include "Modules/Skills/Runtime/Primary/ChargesSkillController.h"
#include "Modules/Skills/Runtime/Primary/InstantSkillController.h"
#include "Modules/Skills/Runtime/Primary/SkillsConstants.h"
#include "Modules/Skills/Runtime/Primary/TimeSkillController.h"
#include "Modules/Skills/Runtime/Secondary/ISkillActivationCostService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillApplicatorService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillsEventsListener.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Skills {

using namespace Brovan::Skills;

std::unique_ptr<SkillController> BrovanSkillControllerFactory::Create(std::shared_ptr<const SkillStaticModel> row) {
    if (!row) return nullptr;
    // A reference into the row, so it must not be read after the row is moved; each move below
    // sits in a return.
    const std::string& kind = row->controllerType;
    // Checked before the lookups, so an unknown kind resolves nothing from the container.
    if (kind != SkillsConstants::CHARGES && kind != SkillsConstants::TIME && kind != SkillsConstants::INSTANT)
        return nullptr;
    SkillController::Services services{container.Resolve<ISkillActivationCostService>(),
                                       container.Resolve<ISkillsEventsListener>(),
                                       container.Resolve<ISkillApplicatorService>()};
    if (kind == SkillsConstants::CHARGES)
        return std::make_unique<ChargesSkillController>(std::make_unique<ChargesSkillModel>(std::move(row)), services);
    if (kind == SkillsConstants::TIME)
        return std::make_unique<TimeSkillController>(std::make_unique<TimeSkillModel>(std::move(row)), services);
    // Only INSTANT can get this far. A kind added to the check above needs its own branch before
    // this line, or it would become an instant skill.
    return std::make_unique<InstantSkillController>(std::make_unique<SkillModel>(std::move(row)), services);
}

} // namespace Tamsel::Brovan::Game::Skills
