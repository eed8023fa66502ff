/*
 * Shows one button for each sale in the warehouse and reuses buttons between showings.
 * Initialisation hides the template and subscribes to completed sales; each showing then returns
 * the live buttons to the pool and fills the list again from the warehouse. The shown list and the
 * pool hold handles that can go empty, so each is checked before use. The show and hide methods
 * animate or switch the canvas group.
 */
#include "Core/Game/InApp/UI/ExampleSalesMenu.h"

#include "Core/Game/InApp/ISalesSystem.h"
#include "Core/Game/InApp/UI/SaleButton.h"
#include "Core/Game/InApp/UI/SaleCompletedEvent.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Core/Game/UI/UIAnimations.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Core::InApp::UI {

void ExampleSalesMenu::Inject(Platform::DI::DiContainer& container) {
    sales = container.TryResolve<Game::Base::Warehouses::IWarehouse<Game::Base::System::ISale>>();
    salesSystem = container.TryResolve<ISalesSystem>();
    bus = container.TryResolve<Messaging::IMessageBus>();
}

void ExampleSalesMenu::InitializeInternal() {
    // The pool's original stays out of sight.
    if (SaleButton* original = buttonTemplate.Get()) original->gameObject().SetActive(false);
    // The handler check keeps a repeated initialisation from subscribing twice. The alive handle
    // lets the callback see that the menu is gone before it touches it.
    if (bus && !completedHandler)
        completedHandler = bus->Subscribe<SaleCompletedEvent>([this, alive = aliveHandle()](const SaleCompletedEvent&) {
            if (!alive.expired()) Rebuild(false);
        });
}

void ExampleSalesMenu::DisposeInternal() {
    if (bus && completedHandler) bus->UnSubscribe<SaleCompletedEvent>(*completedHandler);
    // Clearing the handler makes a second call do nothing, as when OnDestroy follows a dispose,
    // and lets a later initialisation subscribe again.
    completedHandler.reset();
}

void ExampleSalesMenu::OnDestroy() { DisposeInternal(); }

void ExampleSalesMenu::PreShow() { Rebuild(true); }

std::vector<SaleButton*> ExampleSalesMenu::Buttons() const {
    std::vector<SaleButton*> buttons;
    for (const auto& button : shown)
        if (SaleButton* live = button.Get()) buttons.push_back(live);
    return buttons;
}

SaleButton* ExampleSalesMenu::TakeFromPool() {
    while (!pool.empty()) {
        // Entries whose button has been destroyed are dropped until a live one turns up; only an
        // empty pool leads to a new copy of the template.
        SaleButton* reused = pool.back().Get();
        pool.pop_back();
        if (reused) return reused;
    }
    SaleButton* original = buttonTemplate.Get();
    if (!original) return nullptr;
    Platform::Engine::SceneObject* parent = content.Get();
    Platform::Engine::SceneObject& copy = gameObject().world().Instantiate(original->gameObject(), parent);
    return copy.GetComponent<SaleButton>();
}

void ExampleSalesMenu::Rebuild(bool removePrevious) {
    if (removePrevious) {
        for (const auto& button : shown) {
            SaleButton* live = button.Get();
            if (!live) continue;
            // Reset and hidden before it enters the pool, so that a waiting button shows no old
            // sale.
            live->ResetButton();
            live->gameObject().SetActive(false);
            pool.push_back(button);
        }
        shown.clear();
    }
    if (!sales) return;
    for (const auto& sale : *sales) {
        SaleButton* button = TakeFromPool();
        if (!button) continue;
        Platform::Engine::SceneObject& object = button->gameObject();
        if (Platform::Engine::SceneObject* parent = content.Get())
            object.transform().SetParent(&parent->transform(), false);
        // A reused button may still carry another scale.
        object.transform().localScale = glm::vec3(1.0f);
        object.SetActive(true);
        button->Bind(salesSystem, bus);
        // A sale without data still gets a button, with an empty id.
        button->SetSaleId(sale->Data() ? sale->Data()->id : std::string());
        shown.emplace_back(button);
    }
}

Platform::Tween::Sequence ExampleSalesMenu::ShowInternal() {
    Platform::Tween::Sequence sequence = NewSequence();
    // Without a canvas group the sequence is returned with nothing appended here.
    if (Platform::UI::CanvasGroup* group = canvasGroup())
        sequence.Append(Core::UI::UIAnimations::AppearVertical(*group, SlideY, 0.0f, SlideSeconds));
    return sequence;
}

Platform::Tween::Sequence ExampleSalesMenu::HideInternal() {
    Platform::Tween::Sequence sequence = NewSequence();
    if (Platform::UI::CanvasGroup* group = canvasGroup())
        sequence.Append(Core::UI::UIAnimations::DisappearVertical(*group, 0.0f, SlideY, SlideSeconds));
    return sequence;
}

void ExampleSalesMenu::ShowInstantlyInternal() {
    gameObject().SetActive(true);
    // Full alpha is needed as well as activation, because HideInstantlyInternal leaves it at 0.
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 1.0f;
}

void ExampleSalesMenu::HideInstantlyInternal() {
    gameObject().SetActive(false);
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 0.0f;
}

} // namespace Tamsel::Core::InApp::UI
