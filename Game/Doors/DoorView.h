#pragma once

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::Doors {

// A door's leaves: its animator plays "open" or "close".
class DoorView : public Platform::Engine::ClonableComponent<DoorView> {
public:
    static constexpr const char* OPEN_ANIM = "open";
    static constexpr const char* CLOSE_ANIM = "close";

    Platform::Engine::Ref<Platform::Engine::Animator> animator;

    static void DescribeFields(Platform::Fields::Fields<DoorView>& f) { f("animator", &DoorView::animator); }

    void Open();
    void Close();
    // Takes the animator on the door's object (or below it).
    void RefreshComponents();

private:
    void Play(const char* state);
};

} // namespace Tamsel::Brovan::Game::Doors
