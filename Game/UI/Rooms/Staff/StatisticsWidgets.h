#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Core/Game/UI/BaseWidget.h"
#include "Game/Zones/Stats/StatModel.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::Zones {
class UIManagementStatisticsAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// The firm's economy an hour: the balance, the revenue, the salaries, the idle lawyers' cost and the most
// profitable case type, as the statistics adapter writes them.
class StatisticsEconomyWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Text> balanceTextValue;
    Platform::Engine::Ref<Platform::UI::Text> profitsTextValue;
    Platform::Engine::Ref<Platform::UI::Text> salariesTextValue;
    Platform::Engine::Ref<Platform::UI::Text> lawyersCostValue;
    Platform::Engine::Ref<Platform::UI::Text> rentabilityCaseTypeLabel;

    static void DescribeFields(Platform::Fields::Fields<StatisticsEconomyWidget>& f) {
        f("balanceTextValue", &StatisticsEconomyWidget::balanceTextValue);
        f("profitsTextValue", &StatisticsEconomyWidget::profitsTextValue);
        f("salariesTextValue", &StatisticsEconomyWidget::salariesTextValue);
        f("lawyersCostValue", &StatisticsEconomyWidget::lawyersCostValue);
        f("rentabilityCaseTypeLabel", &StatisticsEconomyWidget::rentabilityCaseTypeLabel);
    }

    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    void SetData() { Refresh(); }
    void Refresh();

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    Platform::DI::DiContainer* container = nullptr;
};

// One type of a statistics list: its label, its icon and its figures. Its parts are found by name below it
// ("moduleLabel", "moduleIcon", "stats" with a line per figure, each with its "icon", "title" and "value"), so
// that a pool's copies find their own; figures beyond the lines are not shown.
class StatisticsModuleWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::DiContainer& c) override;
    void SetData(const std::string& moduleType);
    void Refresh();
    const std::string& Type() const { return type; }

protected:
    StatisticsModuleWidget() = default;
    StatisticsModuleWidget(const StatisticsModuleWidget& other) : Core::UI::BaseWidget(other) {}

    virtual std::string Label() const = 0;
    virtual std::string Icon() const = 0;
    virtual std::vector<Zones::StatModel> Stats() const = 0;
    virtual void RefreshExtra() {}

    void InitializeInternal() override {}
    void DisposeInternal() override { type.clear(); }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

    const Zones::UIManagementStatisticsAdapter* adapter = nullptr;
    std::string type;
};

// A procedure type: its revenue, costs and employees.
class StatisticsModuleWidgetCases
    : public Platform::Engine::ClonableComponent<StatisticsModuleWidgetCases, StatisticsModuleWidget> {
public:
    static void DescribeFields(Platform::Fields::Fields<StatisticsModuleWidgetCases>&) {}

protected:
    std::string Label() const override;
    std::string Icon() const override;
    std::vector<Zones::StatModel> Stats() const override;
};

// A document produced: its storage room's figures, how much it holds and how full it is ("capacityAmount",
// "capacityPercentage").
class StatisticsModuleWidgetProduction
    : public Platform::Engine::ClonableComponent<StatisticsModuleWidgetProduction, StatisticsModuleWidget> {
public:
    static void DescribeFields(Platform::Fields::Fields<StatisticsModuleWidgetProduction>&) {}

protected:
    std::string Label() const override;
    std::string Icon() const override;
    std::vector<Zones::StatModel> Stats() const override;
    void RefreshExtra() override;
};

// The reception or the delivery room.
class StatisticsModuleWidgetCustomerService
    : public Platform::Engine::ClonableComponent<StatisticsModuleWidgetCustomerService, StatisticsModuleWidget> {
public:
    static void DescribeFields(Platform::Fields::Fields<StatisticsModuleWidgetCustomerService>&) {}

protected:
    std::string Label() const override;
    std::string Icon() const override;
    std::vector<Zones::StatModel> Stats() const override;
};

// A list of modules, one per type the adapter gives when the data is set, made from a pool of copies of the
// module template under `widgetsContainer`; with no type the panel hides.
template <class Module>
class StatisticsListWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    static constexpr int POOL_SIZE = 3;

    Platform::Engine::Ref<Platform::Engine::SceneObject> widgetsContainer;
    Platform::Engine::Ref<Module> moduleTemplate;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("widgetsContainer", &StatisticsListWidget::widgetsContainer).Required();
        f("moduleTemplate", &StatisticsListWidget::moduleTemplate).Required();
    }

    void Inject(Platform::DI::DiContainer& c) override;
    void SetData();
    void Refresh();
    const std::vector<std::string>& Types() const { return types; }
    const std::vector<Platform::Engine::Ref<Module>>& Modules() const { return modules; }

protected:
    virtual std::vector<std::string> GetTypes() const = 0;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

    const Zones::UIManagementStatisticsAdapter* adapter = nullptr;

private:
    void Clear();

    Platform::DI::DiContainer* injector = nullptr;
    std::vector<std::string> types;
    std::unique_ptr<Frameworks::Pools::InternalPool<Module>> pool;
    std::vector<Platform::Engine::Ref<Module>> modules;
};

// The procedure types whose statistics are unlocked.
class StatisticsCaseTypesWidget : public StatisticsListWidget<StatisticsModuleWidgetCases> {
public:
    static void DescribeFields(Platform::Fields::Fields<StatisticsCaseTypesWidget>& f) {
        StatisticsListWidget::DescribeFields(f);
    }

protected:
    std::vector<std::string> GetTypes() const override;
};

// The documents the built storage rooms hold.
class StatisticsProductionWidget : public StatisticsListWidget<StatisticsModuleWidgetProduction> {
public:
    static void DescribeFields(Platform::Fields::Fields<StatisticsProductionWidget>& f) {
        StatisticsListWidget::DescribeFields(f);
    }

protected:
    std::vector<std::string> GetTypes() const override;
};

// The reception (once its statistics are unlocked) and the delivery room (once a booth is built).
class StatisticsCustomerServiceWidget : public StatisticsListWidget<StatisticsModuleWidgetCustomerService> {
public:
    static void DescribeFields(Platform::Fields::Fields<StatisticsCustomerServiceWidget>& f) {
        StatisticsListWidget::DescribeFields(f);
    }

protected:
    std::vector<std::string> GetTypes() const override;
};

extern template class StatisticsListWidget<StatisticsModuleWidgetCases>;
extern template class StatisticsListWidget<StatisticsModuleWidgetProduction>;
extern template class StatisticsListWidget<StatisticsModuleWidgetCustomerService>;

} // namespace Tamsel::Brovan::Game::UI
