#pragma once

#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/SceneObject.h"

#include <optional>
#include <string>

namespace Platform::UI {

class Canvas;

// One active object of a canvas as a renderer draws it (see UITree::DrawList): what it is, where, and what
// shows of it.
struct DrawItem {
    Engine::Ref<Engine::SceneObject> object;
    // From its scene's root ("Popup/Body/Ok"), as UITree::Find takes it.
    std::string path;
    std::string name;
    // Depth in its canvas's tree (the root canvas's object is 0).
    int depth = 0;
    // "Button", "Toggle", "Slider", "ScrollRect", the class of another element that takes taps, "Text",
    // "Image", "RawImage", "Canvas", or "-" for a plain box.
    std::string kind;
    // On the screen, in pixels from the bottom-left corner, and the part of the screen it shows in when a mask
    // above clips it.
    Engine::Rect rect;
    std::optional<Engine::Rect> clip;
    // The characters that show, of a text.
    std::string text;
    // The sprite of an image, the texture of a raw image.
    std::string sprite;
    Engine::Color32 color{255, 255, 255, 255};
    // A slider's value, a toggle's (1 on, 0 off), an image's fill below 1, a scroll view's vertical position.
    std::optional<float> value;
    // The product of the canvas groups' alphas above and on it.
    float alpha = 1.0f;
    // Of an element that takes taps: whether it does now (its own switch and its groups').
    std::optional<bool> interactable;
    // The sorting it draws in: its canvas's, or the nearest canvas above that sorts on its own.
    std::string sortingLayerName;
    int sortingOrder = 0;
    // The object of that canvas, and its path.
    std::string canvasPath;

    // Ordering, internal: the sorting canvas's root and the place in its tree.
    const Canvas* root = nullptr;
    int sortingLayer = 0;
    int index = 0;
};

} // namespace Platform::UI
