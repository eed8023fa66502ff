/*
 * Connects the trial's menu and header ports to the screens and header of the UI system.
 * TrialMenus forwards each request to one of three controllers, and TrialHeader forwards to the
 * progress header if there is one. InstallTrialMenus decides from what the scene holds which of
 * them are bound: the controllers come first, then their names, then the ports that rely on them.
 */
#include "Game/UI/Trial/TrialMenus.h"
#include "Game/UI/Trial/TrialMenusInstaller.h"

#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Trial/TrialMenuControllers.h"
#include "Game/UI/Widgets/Cases/TrialProgressHeader.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

// Only references are kept, so the controllers must be bound before this is built and must outlive
// it.
TrialMenus::TrialMenus(Platform::DI::DiContainer& container)
    : start(container.Resolve<TrialStartMenuController>()), argument(container.Resolve<TrialArgumentMenuController>()),
      end(container.Resolve<TrialEndMenuController>()) {}

Platform::Async::Task<> TrialMenus::ShowStartMenu(Brovan::Trial::ITrialCreationData& creationData) {
    // The completion callback shares ownership, which keeps the source alive after this method
    // returns.
    auto done = std::make_shared<Platform::Async::TaskCompletionSource<>>();
    Platform::Async::Task<> task = done->GetTask();
    start.ShowMenu(creationData).OnComplete([done] { done->SetResult(); });
    return task;
}

void TrialMenus::ShowArgumentMenu(Brovan::Cases::CaseController& trialCase,
                                  std::shared_ptr<Brovan::Cases::CaseElementModel> argumentClue,
                                  Brovan::Trial::ITrialPlayerSelection& playerSelection, bool) {
    // The witness flag is dropped and a null witness passed, as the controller ignores that
    // argument.
    argument.ShowMenu(trialCase, std::move(argumentClue), playerSelection, nullptr);
}

void TrialMenus::ShowEndMenu(Brovan::Trial::ITrialCreationData& creationData, float finalVeredict) {
    end.ShowMenu(creationData, finalVeredict);
}

TrialHeader::TrialHeader(Platform::DI::DiContainer& container) : ui(container.Resolve<BrovanUISystem>()) {}

void TrialHeader::Show() {
    // The header is asked for on each call rather than stored, so a missing one just makes the
    // call do nothing.
    if (TrialProgressHeader* header = ui.GetTrialProgressHeader()) header->Show();
}

void TrialHeader::Hide() {
    if (TrialProgressHeader* header = ui.GetTrialProgressHeader()) header->Hide();
}

void TrialHeader::SetTurns(std::int32_t turnActual, std::int32_t turnMax) {
    if (TrialProgressHeader* header = ui.GetTrialProgressHeader()) header->SetSteps(turnActual, turnMax);
}

float TrialHeader::SetProgress(float value) {
    TrialProgressHeader* header = ui.GetTrialProgressHeader();
    // Without a header the caller still gets the usual duration rather than zero, so timing based
    // on it stays the same.
    return header ? header->SetProgress(value) : TrialProgressHeader::PROGRESS_SECONDS;
}

void TrialHeader::ResetProgress(float value) {
    if (TrialProgressHeader* header = ui.GetTrialProgressHeader()) header->ResetProgress(value);
}

namespace {

template <class Controller>
void BindNamed(Platform::DI::DiContainer& c, const char* name) {
    // The name leads to the controller type's own binding, so BindMenu has to have succeeded for
    // it first.
    c.Bind<IMenuController>().WithId(name).To<Controller>().FromResolve();
}

} // namespace

void InstallTrialMenus(Platform::DI::DiContainer& c) {
    auto* ui = c.TryResolve<BrovanUISystem>();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    // With no UI system or menus container nothing is bound at all, and no warning is logged.
    if (!container) return;
    Platform::Engine::SceneObject& menus = container->gameObject();
    const bool start = BrovanUIInstaller::BindMenu<TrialStartMenu, TrialStartMenuController>(c, menus);
    const bool argument =
        BrovanUIInstaller::BindMenu<TrialArgumentMenu, TrialArgumentMenuController, ITrialArgumentMenuEventsListener>(
            c, menus);
    const bool end =
        BrovanUIInstaller::BindMenu<TrialEndMenu, TrialEndMenuController, ITrialEndMenuEventsListener>(c, menus);
    // Each name depends on its own menu only, so the menus that were found keep their named
    // controllers even if another is missing.
    if (start) BindNamed<TrialStartMenuController>(c, BrovanUISystem::TRIAL_START_MENU_CONTROLLER);
    if (argument) BindNamed<TrialArgumentMenuController>(c, BrovanUISystem::TRIAL_ARGUMENT_MENU_CONTROLLER);
    if (end) BindNamed<TrialEndMenuController>(c, BrovanUISystem::TRIAL_END_MENU_CONTROLLER);
    // All three are needed because the TrialMenus constructor resolves every controller; with two
    // of three bound it could not be built.
    if (start && argument && end)
        Platform::DI::StandIn<Game::Trial::ITrialMenus, TrialMenus>(c);
    else
        Platform::Engine::Log::Warning("#UI# The scene lacks a trial menu; the trial's menus stay stood in");
    // Independent of the menus: the header port can be bound even when the warning above was
    // logged. The UI system is not null here, since the container came from it.
    if (ui->GetTrialProgressHeader()) Platform::DI::StandIn<Game::Trial::ITrialHeader, TrialHeader>(c);
}

void RegisterTrialMenusComponents(Platform::SceneData::ComponentRegistry& registry) {
    // The names are written out as text, so renaming a class does not change the name it is
    // registered under.
    registry.Register<TrialStartMenu>("TrialStartMenu");
    registry.Register<TrialArgumentMenu>("TrialArgumentMenu");
    registry.Register<TrialEndMenu>("TrialEndMenu");
}

} // namespace Tamsel::Brovan::Game::UI
