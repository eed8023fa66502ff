/*
 * Fills a list with one pooled row per improvement of a tier and keeps those rows current. SetData
 * stores the tier and rebuilds the rows; Refresh updates them in place, unless the tier index
 * differs from shownTier. A click on a row goes to the adapter with this widget as listener, and
 * the answers are passed on to the menu. InitializeInternal has to run first, because no row is
 * spawned without the pool.
 */
#include "Game/UI/Widgets/Zones/ZoneImprovementsListWidget.h"

#include "Core/Game/Utils/IntToRomanNumber.h"
#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/Improvements/UIImprovementsAdapter.h"
#include "Game/Improvements/UIImprovementsFormatProvider.h"
#include "Game/UI/IZoneImprovementsListWidgetEventListener.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

void ZoneImprovementsListWidget::InitializeInternal() {
    ZoneImprovementWidget* row = improvementWidget.Get();
    Platform::Engine::SceneObject* parent = rowsContainer.Get();
    if (!row || !parent) return;
    // The row placed in the scene serves as the pool's template, so it is hidden and does not join
    // rows.
    row->gameObject().SetActive(false);
    pool =
        std::make_unique<Frameworks::Pools::InternalPool<ZoneImprovementWidget>>(*row, *parent, POOL_SIZE, container);
}

void ZoneImprovementsListWidget::DisposeInternal() {
    // Rows go back before the pool is disposed, since DespawnRows hands them to it.
    DespawnRows();
    if (pool) pool->Dispose();
    pool.reset();
    zone = nullptr;
    improvements = nullptr;
    listener = nullptr;
}

void ZoneImprovementsListWidget::SetData(Brovan::Zones::BrovanZoneController& shown,
                                         Improvements::BrovanZoneImprovementSubController* tier,
                                         IZoneImprovementsListWidgetEventListener* menu) {
    zone = &shown;
    improvements = tier;
    listener = menu;
    DespawnRows();
    SpawnRows();
}

void ZoneImprovementsListWidget::DespawnRows() {
    for (ZoneImprovementWidget* row : rows) {
        row->Clear();
        if (pool) pool->Despawn(row);
    }
    rows.clear();
    // No tier index is -1, so a Refresh after this spawns the rows again.
    shownTier = -1;
}

void ZoneImprovementsListWidget::SpawnRows() {
    if (!improvements || !pool) return;
    const auto* format = container ? container->TryResolve<Improvements::UIImprovementsFormatProvider>() : nullptr;
    for (Brovan::Improvements::ImprovementModel* improvement : improvements->GetAllImprovements()) {
        if (!improvement) continue;
        ZoneImprovementWidget* row = pool->Spawn();
        // When the pool gives no row, the remaining improvements stay unshown until the next
        // rebuild.
        if (!row) break;
        // A reused row may still hold an earlier place among its siblings; moving each to the end
        // keeps the order of GetAllImprovements.
        row->transform().SetAsLastSibling();
        row->SetData(*improvement, improvements->GetLevelUpPrice(improvement->Id()),
                     format ? format->GetDescriptionTextFormatted(*improvement) : improvement->Description(), this);
        rows.push_back(row);
    }
    shownTier = improvements->TierIndex();
}

void ZoneImprovementsListWidget::Refresh() {
    if (!improvements) return;
    if (improvements->TierIndex() != shownTier) {
        DespawnRows();
        SpawnRows();
    }
    // The index counts from 0 and the title from 1: index 3 is shown as IV.
    if (Platform::UI::Text* label = titleLabel.Get())
        label->text = Platform::Localization::Localization::GetText(RANK_KEY, "UI") + " " +
                      Core::Game::Utils::IntToRomanNumber::ToRoman(improvements->TierIndex() + 1);
    const auto* format = container ? container->TryResolve<Improvements::UIImprovementsFormatProvider>() : nullptr;
    for (ZoneImprovementWidget* row : rows)
        if (const auto* improvement = improvements->GetImprovement(row->ImprovementId()))
            row->Refresh(*improvement, improvements->GetLevelUpPrice(improvement->Id()),
                         format ? format->GetDescriptionTextFormatted(*improvement) : improvement->Description());
}

void ZoneImprovementsListWidget::TickInternal(float deltaTime) {
    for (ZoneImprovementWidget* row : rows) row->Tick(deltaTime);
}

void ZoneImprovementsListWidget::OnImproveButtonClicked(ZoneImprovementWidget& widget) {
    auto* adapter = container ? container->TryResolve<Improvements::UIImprovementsAdapter>() : nullptr;
    if (!adapter || !improvements) return;
    // The row may go back to the pool while the adapter answers: only its id is carried on.
    const std::string id = widget.ImprovementId();
    adapter->ImprovementLevelUp(*improvements, id, this);
}

void ZoneImprovementsListWidget::OnImproveLevelUp() {
    if (listener) listener->OnImproveLevelUp();
}

void ZoneImprovementsListWidget::OnRewardReceived() {
    if (listener) listener->OnRewardReceived();
}

} // namespace Tamsel::Brovan::Game::UI
