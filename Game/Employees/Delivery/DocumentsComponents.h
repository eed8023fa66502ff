#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::Employees {

// The documents' bubbles as scene data names them: the storage rooms' and the delivery workers', with the clip
// event of the workers' bubble animator.
void RegisterDocumentsComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::Employees
