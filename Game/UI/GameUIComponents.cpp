/*
 * Ties the names that scene data uses for the game's UI components to the C++ classes behind them,
 * in one function that fills the registry handed to it. The names are string literals, separate
 * from the class identifiers: renaming a class in C++ leaves its literal as it was, and changing a
 * literal cuts off scene data that still uses the old one. The includes are needed because each
 * registration names its class as a template argument. Several classes, such as HeaderTabWidget
 * and DeactivableBuyButton, have no include named after them and come in through another header of
 * the list.
 */
#include "Game/UI/GameUIComponents.h"

#include "Game/UI/Animations/BaseSubMenuAnimation.h"
#include "Game/UI/Animations/CinematicMenuAnimation.h"
#include "Game/UI/Animations/ShowUpMenuAnimation.h"
#include "Game/UI/Animations/SlideBottomMenuAnimation.h"
#include "Game/UI/BrovanHeader.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Buttons/BrovanTabButtonsGroup.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Buttons/ReduceTimeVideoButton.h"
#include "Game/UI/Buttons/VideoButton.h"
#include "Game/UI/PlaceholderMenu.h"
#include "Game/UI/Pointers/PointerActions.h"
#include "Game/UI/Pointers/ScreenPointer.h"
#include "Game/UI/Pointers/WorldPointer.h"
#include "Game/UI/Popups/BinaryChoicePopup.h"
#include "Game/UI/Popups/BrovanLoadingScreen.h"
#include "Game/UI/Popups/FinishWaitPopup.h"
#include "Game/UI/Popups/GenericPopup.h"
#include "Game/UI/Popups/LoadingPopup.h"
#include "Game/UI/Popups/NewVersionBrovan2Popup.h"
#include "Game/UI/SavingMainMenu.h"
#include "Game/UI/TabSubMenusController.h"
#include "Game/UI/Widgets/AlertMessageWidget.h"
#include "Game/UI/Widgets/Cases/CaseInfoWidgets.h"
#include "Game/UI/Widgets/Cases/CaseProgressBarWidget.h"
#include "Game/UI/Widgets/Cases/ShopPackBuildersDataWidget.h"
#include "Game/UI/Widgets/Cases/TrialCaseElementsGridWidget.h"
#include "Game/UI/Widgets/Cases/TrialProgressHeader.h"
#include "Game/UI/Widgets/MainMenu/MainMenuWidgets.h"
#include "Game/UI/Widgets/PaginationScroll.h"
#include "Game/UI/Widgets/ZoneBuildProgressBar.h"
#include "Game/UI/Widgets/ZoneSkillsWidget.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

// Has to run before scene data that uses these names is loaded into components. The registry
// belongs to the caller and is only filled here. A new component needs its header above and a line
// here whose literal matches the name in the scene data exactly; the compiler cannot check that
// match, so a misspelt literal still builds.
void RegisterGameUIComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BrovanUISystem>("BrovanUISystem");
    registry.Register<BrovanHeader>("BrovanHeader");
    registry.Register<HeaderTabWidget>("HeaderTabWidget");
    registry.Register<MoneyChangedTabWidget>("MoneyChangedTabWidget");
    registry.Register<BrovanTabButtonsGroup>("BrovanTabButtonsGroup");
    registry.Register<TabSubMenusController>("TabSubMenusController");
    registry.Register<PlaceholderMenu>("PlaceholderMenu");
    registry.Register<InvestigationsButtonWidget>("InvestigationsButtonWidget");
    registry.Register<QuestsButtonWidget>("QuestsButtonWidget");
    registry.Register<EnergyBarWidget>("EnergyBarWidget");
    registry.Register<PaginationScroll>("PaginationScroll");
    registry.Register<BrovanUIInstaller>("BrovanUIInstaller");
    registry.Register<SavingMainMenu>("SavingMainMenu");
    registry.Register<GenericPopup>("GenericPopup");
    registry.Register<BinaryChoicePopup>("BinaryChoicePopup");
    registry.Register<LoadingPopup>("LoadingPopup");
    registry.Register<NewVersionBrovan2Popup>("NewVersionBrovan2Popup");
    registry.Register<FinishWaitPopup>("FinishWaitPopup");
    registry.Register<BrovanLoadingScreen>("BrovanLoadingScreen");
    registry.Register<BuyButton>("BuyButton");
    // Registered apart from BuyButton under its own name, so scene data chooses between the two
    // buttons by the name it gives.
    registry.Register<DeactivableBuyButton>("DeactivableBuyButton");
    registry.Register<CinematicMenuAnimation>("CinematicMenuAnimation");
    registry.Register<ShowUpMenuAnimation>("ShowUpMenuAnimation");
    registry.Register<SlideBottomMenuAnimation>("SlideBottomMenuAnimation");
    registry.Register<BaseSubMenuAnimation>("BaseSubMenuAnimation");
    registry.Register<ZoneBuildProgressBar>("ZoneBuildProgressBar");
    registry.Register<AlertMessageWidget>("AlertMessageWidget");
    registry.Register<ReduceTimeVideoButton>("ReduceTimeVideoButton");
    registry.Register<VideoButton>("VideoButton");
    registry.Register<ZoneSkillsWidget>("ZoneSkillsWidget");
    registry.Register<CaseProgressBarWidget>("CaseProgressBarWidget");
    registry.Register<SpecialClientInfoWidget>("SpecialClientInfoWidget");
    registry.Register<TrialDialogueWidget>("TrialDialogueWidget");
    registry.Register<ShopPackBuildersDataWidget>("ShopPackBuildersDataWidget");
    registry.Register<BrovanUIBackgroundCameraAdapter>("BrovanUIBackgroundCameraAdapter");
    registry.Register<OfferButtonWidget>("OfferButtonWidget");
    registry.Register<TrialCaseElementWidget>("TrialCaseElementWidget");
    registry.Register<TrialCaseElementsGridWidget>("TrialCaseElementsGridWidget");
    registry.Register<TrialProgressHeader>("TrialProgressHeader");
    registry.Register<ScreenPointer>("ScreenPointer");
    registry.Register<WorldPointer>("WorldPointer");
    // Takes no registry, so what it sets up does not go through the one filled above. It is called
    // from here so that whoever registers the UI components gets the pointer actions with them,
    // without a second call to remember; dropping this line would leave ScreenPointer and
    // WorldPointer registered but this setup undone.
    RegisterPointerActions();
}

} // namespace Tamsel::Brovan::Game::UI
