/*
 * Refreshes the main menu's investigations button, quests button and energy bar. The quest and
 * energy systems are resolved from the container on injection and may be absent, which the refresh
 * methods check for. The energy bar is drawn in full by Refresh, while its tick touches the fill
 * alone.
 */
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
    // Without a quest system the notice is switched off rather than left as it was.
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
    // The cast avoids integer division: 3 of 4 gives 0.75, not 0. Energy above the capacity stops
    // at a full bar.
    image->fillAmount = capacity > 0 ? std::min(1.0f, static_cast<float>(energy->GetEnergy()) / capacity) : 0.0f;
}

void EnergyBarWidget::Refresh() {
    if (!energy) return;
    RefreshSegments(energy->GetMaxCapacity());
    RefreshFillAmount(energy->GetMaxCapacity(), energy->GetEnergy(), energy->GetTimeLeftForNextEnergy());
}

// Draws the values it is given, so a caller can show an amount other than the current one. With 2
// of 5 units, 15 seconds left and 60 per unit, coming is 0.75 and the fill 2.75 / 5 = 0.55, while
// the label reads "2/5".
void EnergyBarWidget::RefreshFillAmount(int capacity, int energyNow, float timeLeft) {
    if (Platform::UI::Image* image = fill.Get()) {
        // The unit on its way counts for the part of its time already gone.
        const float generation = energy ? energy->GetTimeForGeneration() : 0.0f;
        // A full bar has no unit on its way, and a generation time of 0 must not reach the
        // division.
        const float coming =
            energyNow < capacity && generation > 0.0f ? std::clamp(1.0f - timeLeft / generation, 0.0f, 1.0f) : 0.0f;
        image->fillAmount = capacity > 0 ? std::min(1.0f, (static_cast<float>(energyNow) + coming) / capacity) : 0.0f;
    }
    if (Platform::UI::Text* label = amountLabel.Get())
        label->text = std::to_string(energyNow) + "/" + std::to_string(capacity);
}

} // namespace Tamsel::Brovan::Game::UI
