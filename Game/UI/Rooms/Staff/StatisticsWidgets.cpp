/*
 * Fills the statistics panels with texts and icons that one adapter supplies. A list asks its
 * subclass for type ids, borrows a pooled module for each non-empty one, and the module pulls its
 * own label, icon and figures through virtual calls. Injection comes first, then initialisation,
 * then SetData: without the adapter a list sees no types and hides, and without the pool it shows
 * but stays empty. Disposal gives the modules back before the pool goes.
 */
#include "Game/UI/Rooms/Staff/StatisticsWidgets.h"

#include "Game/Zones/UIManagementStatisticsAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"

#include <type_traits>

namespace Tamsel::Brovan::Game::UI {

namespace {

// A missing child and a child without the component both give null, so callers have one case to
// test.
template <class T>
T* Part(Platform::Engine::SceneObject& owner, std::string_view name) {
    Platform::Engine::SceneObject* child = owner.FindChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}

void Write(Platform::Engine::SceneObject& owner, std::string_view name, const std::string& text) {
    if (auto* label = Part<Platform::UI::Text>(owner, name)) label->text = text;
}

void Write(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* shown = label.Get()) shown->text = text;
}

} // namespace

void StatisticsEconomyWidget::Refresh() {
    // Resolved anew at each refresh instead of being kept from Inject; with no adapter the labels
    // keep their last text.
    const auto* adapter = container ? container->TryResolve<Zones::UIManagementStatisticsAdapter>() : nullptr;
    if (!adapter) return;
    Write(balanceTextValue, adapter->GetBalancePerHour());
    Write(profitsTextValue, adapter->GetTotalRevenue());
    Write(salariesTextValue, adapter->GetTotalEmployeesSalaries());
    Write(lawyersCostValue, adapter->GetTotalFreeLawyersCost());
    Write(rentabilityCaseTypeLabel, adapter->GetRentabilityProcedureType());
}

void StatisticsModuleWidget::Inject(Platform::DI::DiContainer& c) {
    adapter = c.TryResolve<Zones::UIManagementStatisticsAdapter>();
}

void StatisticsModuleWidget::SetData(const std::string& moduleType) {
    type = moduleType;
    Refresh();
}

void StatisticsModuleWidget::Refresh() {
    // This guard also covers Label, Icon, Stats and RefreshExtra, whose overrides use the adapter
    // without a check. An empty type is the state before SetData and after disposal.
    if (!adapter || type.empty()) return;
    Platform::Engine::SceneObject& module = gameObject();
    Write(module, "moduleLabel", Label());
    if (auto* icon = Part<Platform::UI::Image>(module, "moduleIcon")) icon->sprite = Icon();
    // Runs before the early return below, so a module without a "stats" child still gets its extra
    // texts.
    RefreshExtra();
    Platform::Engine::SceneObject* lines = module.FindChild("stats");
    if (!lines) return;
    const std::vector<Zones::StatModel> stats = Stats();
    for (int i = 0; i < lines->transform().childCount(); ++i) {
        Platform::Engine::Transform* child = lines->transform().GetChild(i);
        if (!child) continue;
        Platform::Engine::SceneObject& line = child->gameObject();
        const bool used = i < static_cast<int>(stats.size());
        line.SetActive(used);
        if (!used) continue;
        if (auto* icon = Part<Platform::UI::Image>(line, "icon")) icon->sprite = stats[i].iconName;
        Write(line, "title", stats[i].title);
        Write(line, "value", stats[i].value);
    }
}

std::string StatisticsModuleWidgetCases::Label() const { return adapter->GetProcedureTypeLabel(type); }
std::string StatisticsModuleWidgetCases::Icon() const { return adapter->GetProcedureTypeIcon(type); }
std::vector<Zones::StatModel> StatisticsModuleWidgetCases::Stats() const {
    return adapter->GetProcedureTypeStats(type);
}

std::string StatisticsModuleWidgetProduction::Label() const { return adapter->GetProductionTypeLabel(type); }
std::string StatisticsModuleWidgetProduction::Icon() const { return adapter->GetProductionTypeIcon(type); }
std::vector<Zones::StatModel> StatisticsModuleWidgetProduction::Stats() const {
    return adapter->GetProductionTypeStats(type);
}
void StatisticsModuleWidgetProduction::RefreshExtra() {
    Write(gameObject(), "capacityAmount", adapter->GetProductionTypeCapacityAmount(type));
    Write(gameObject(), "capacityPercentage", adapter->GetProductionTypeCapacityPercentage(type));
}

std::string StatisticsModuleWidgetCustomerService::Label() const { return adapter->GetCustomerServiceTypeLabel(type); }
std::string StatisticsModuleWidgetCustomerService::Icon() const { return adapter->GetCustomerServiceTypeIcon(type); }
std::vector<Zones::StatModel> StatisticsModuleWidgetCustomerService::Stats() const {
    return adapter->GetCustomerServiceTypeStats(type);
}

template <class Module>
void StatisticsListWidget<Module>::Inject(Platform::DI::DiContainer& c) {
    injector = &c;
    adapter = c.TryResolve<Zones::UIManagementStatisticsAdapter>();
}

template <class Module>
void StatisticsListWidget<Module>::InitializeInternal() {
    Module* shape = moduleTemplate.Get();
    Platform::Engine::SceneObject* parent = widgetsContainer.Get();
    // A pool that exists already is kept, so initialising twice makes no second set of copies.
    if (!shape || !parent || pool) return;
    shape->gameObject().SetActive(false);
    pool = std::make_unique<Frameworks::Pools::InternalPool<Module>>(*shape, *parent, POOL_SIZE, injector);
}

template <class Module>
void StatisticsListWidget<Module>::DisposeInternal() {
    // Must come before the pool is reset: Clear hands a module back only while there is a pool to
    // take it.
    Clear();
    types.clear();
    if (pool) pool->Dispose();
    pool.reset();
}

template <class Module>
void StatisticsListWidget<Module>::Clear() {
    for (const auto& ref : modules)
        if (Module* module = ref.Get()) {
            module->Dispose();
            if (pool) pool->Despawn(module);
        }
    modules.clear();
}

template <class Module>
void StatisticsListWidget<Module>::SetData() {
    // A missing adapter counts as no types, which also keeps GetTypes from using a null adapter.
    types = adapter ? GetTypes() : std::vector<std::string>{};
    if (types.empty()) {
        Clear();
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    Refresh();
}

template <class Module>
void StatisticsListWidget<Module>::Refresh() {
    // Modules are rebuilt from the types of the last SetData. A type that the adapter gains later
    // appears only after SetData runs again.
    Clear();
    if (!pool) return;
    for (const std::string& type : types) {
        if (type.empty()) continue;
        Module* module = pool->Spawn();
        // When the pool has no module to give, the types after this one stay unshown.
        if (!module) break;
        // In the types' order, named after its type.
        module->gameObject().transform().SetAsLastSibling();
        // The play tests find a module by this name under "widgetsContainer", so it must stay the
        // bare type id.
        module->gameObject().SetName(type);
        module->Initialize();
        module->SetData(type);
        modules.emplace_back(module);
    }
}

// The template's bodies live in this file, so a list over another module class needs its own line
// here and a matching extern declaration in the header.
template class StatisticsListWidget<StatisticsModuleWidgetCases>;
template class StatisticsListWidget<StatisticsModuleWidgetProduction>;
template class StatisticsListWidget<StatisticsModuleWidgetCustomerService>;

std::vector<std::string> StatisticsCaseTypesWidget::GetTypes() const { return adapter->GetProcedureTypes(); }
std::vector<std::string> StatisticsProductionWidget::GetTypes() const { return adapter->GetProductionTypes(); }
std::vector<std::string> StatisticsCustomerServiceWidget::GetTypes() const {
    return adapter->GetCustomerServiceTypes();
}

} // namespace Tamsel::Brovan::Game::UI
