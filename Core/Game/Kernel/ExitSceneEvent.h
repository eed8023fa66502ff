#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace tamsel::kernel {

// A scene is being left: the bundle asset source releases what it handed out for the scene (on the plain
// bus). Only the asset layer's developer test component publishes it.
struct ExitSceneEvent : Tamsel::Messaging::IMessageBusEvent {};

} // namespace tamsel::kernel
