/*
 * Reads the player's named statistics from the dynamic game model, giving zero when either the
 * model or the statistic is absent.
 */
#include "BaseGame/Analytics/AttributionStatisticsCollector.h"

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Analytics {

const Core::Game::Base::Model::IGameDynamicModel* AttributionStatisticsCollector::DynamicModel() const {
    // A model that is found is kept in the mutable member; a failed lookup is not, so the next
    // read asks the container again.
    if (!dynamicModel && container) dynamicModel = container->TryResolve<Core::Game::Base::Model::IGameDynamicModel>();
    return dynamicModel;
}

int AttributionStatisticsCollector::Integer(const std::string& name) const {
    const auto* model = DynamicModel();
    const auto statistic = model ? model->GetStatistic(name) : nullptr;
    return statistic ? statistic->GetIntValue() : 0;
}

float AttributionStatisticsCollector::Float(const std::string& name) const {
    const auto* model = DynamicModel();
    const auto statistic = model ? model->GetStatistic(name) : nullptr;
    return statistic ? statistic->GetFloatValue() : 0.0f;
}

} // namespace Tamsel::Analytics
