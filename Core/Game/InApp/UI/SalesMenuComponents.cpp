/*
 * Ties the type names written in scene files to the sample sales menu and its button, so a layout
 * can create both.
 */
#include "Core/Game/InApp/UI/SalesMenuComponents.h"

#include "Core/Game/InApp/UI/ExampleSalesMenu.h"
#include "Core/Game/InApp/UI/SaleButton.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core::InApp::UI {

void RegisterSalesMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<ExampleSalesMenu>("ExampleSalesMenu");
    registry.Register<SaleButton>("SaleButton");
}

} // namespace Tamsel::Core::InApp::UI
