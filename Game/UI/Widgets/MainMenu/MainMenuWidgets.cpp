#include "Game/UI/Widgets/MainMenu/MainMenuWidgets.h"

#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <string>

namespace Tamsel::Brovan::Game::UI {

void InvestigationsButtonWidget::Refresh() {
    gameObject().SetActive(true);
    if (Platform::Engine::SceneObject* bar = progressBar.Get()) bar->SetActive(true);
}

void QuestsButtonWidget::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Quests::BrovanQuestSystem>());
}

void QuestsButtonWidget::Refresh() {
    if (Platform::Engine::SceneObject* notice = notification.Get())
        notice->SetActive(quests && quests->IsAnyQuestCompleted() != nullptr);
}

bool QuestsButtonWidget::IsNotificationShown() const {
    const Platform::Engine::SceneObject* notice = notification.Get();
    return notice && notice->activeSelf();
}

void EnergyBarWidget::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Energy::IEnergySystem>());
}

void EnergyBarWidget::TickInternal(float) {
    Platform::UI::Image* image = fill.Get();
    if (!image || !energy) return;
    const int capacity = energy->GetMaxCapacity();
    image->fillAmount = capacity > 0 ? std::min(1.0f, static_cast<float>(energy->GetEnergy()) / capacity) : 0.0f;
}

void EnergyBarWidget::Refresh() {
    TickInternal(0.0f);
    if (Platform::UI::Text* label = amountLabel.Get(); label && energy)
        label->text = std::to_string(energy->GetEnergy()) + "/" + std::to_string(energy->GetMaxCapacity());
}

} // namespace Tamsel::Brovan::Game::UI
