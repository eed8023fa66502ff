#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Energy {
class IEnergySystem;
}
namespace Tamsel::Brovan::Quests {
class BrovanQuestSystem;
}

namespace Tamsel::Brovan::Game::UI {

// A main-menu button that its menu listens to: the widget initialises the button with itself.
class MainMenuButtonWidget : public Core::UI::BaseWidget {
public:
    Platform::Engine::Ref<Core::UI::ButtonBase> button;

    Core::UI::ButtonBase* Button() const { return button.Get(); }

protected:
    void InitializeInternal() override {
        if (Core::UI::ButtonBase* own = button.Get()) own->Initialize();
    }
    void DisposeInternal() override {
        if (Core::UI::ButtonBase* own = button.Get()) own->Dispose();
    }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
};

// The investigations button: refreshing activates it with its progress bar.
class InvestigationsButtonWidget : public MainMenuButtonWidget {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> progressBar;

    static void DescribeFields(Platform::Fields::Fields<InvestigationsButtonWidget>& f) {
        f("button", &InvestigationsButtonWidget::button).Required();
        f("progressBar", &InvestigationsButtonWidget::progressBar);
    }

    void Refresh();
};

// The quests button: its notice shows while a quest of the active group is complete.
class QuestsButtonWidget : public MainMenuButtonWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> notification;

    static void DescribeFields(Platform::Fields::Fields<QuestsButtonWidget>& f) {
        f("button", &QuestsButtonWidget::button).Required();
        f("notification", &QuestsButtonWidget::notification);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(const Quests::BrovanQuestSystem* quests) { this->quests = quests; }
    void Refresh();
    bool IsNotificationShown() const;

private:
    const Quests::BrovanQuestSystem* quests = nullptr;
};

// The energy bar: one segment per unit of capacity, the fill for the energy (and the way to the next unit) over
// the capacity, and the count. The season's energy prize draws it at the capacity before the claim first.
class EnergyBarWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Image> fill;
    Platform::Engine::Ref<Platform::UI::Text> amountLabel;

    static void DescribeFields(Platform::Fields::Fields<EnergyBarWidget>& f) {
        f("fill", &EnergyBarWidget::fill);
        f("amountLabel", &EnergyBarWidget::amountLabel);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(const Energy::IEnergySystem* energy) { this->energy = energy; }
    void Refresh();
    void RefreshSegments(int capacity) { segments = capacity; }
    void RefreshFillAmount(int capacity, int energyNow, float timeLeft);
    int Segments() const { return segments; }

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    // The fill only.
    void TickInternal(float) override;

private:
    const Energy::IEnergySystem* energy = nullptr;
    int segments = 0;
};

} // namespace Tamsel::Brovan::Game::UI
