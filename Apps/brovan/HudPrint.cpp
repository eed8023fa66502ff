#include "Apps/brovan/HudPrint.h"

#include "Platform/Engine/World.h"
#include "Platform/UI/UITree.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace Brovan::App {

namespace {

using Platform::UI::DrawItem;
using Platform::UI::UITree;

constexpr const char* HUD = "Canvas/UI/MainMenu";
constexpr const char* HEADER = "Canvas/UI/TopBar/Header";

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "none" : text;
}

} // namespace

void PrintHud(Platform::Engine::World& world) {
    if (!UITree::IsShown(world, HUD)) {
        std::printf("brovan: HUD hidden\n");
        return;
    }
    // The HUD's own canvas: its root, then the elements below it in drawing order.
    std::vector<const DrawItem*> hud;
    const std::vector<DrawItem> drawn = UITree::DrawList(world);
    for (const DrawItem& item : drawn)
        if (item.canvasPath == HUD) hud.push_back(&item);
    if (hud.empty()) return;
    const int rootDepth = hud.front()->depth;
    std::vector<std::string> buttons, widgets;
    for (std::size_t i = 1; i < hud.size(); ++i) {
        const DrawItem& item = *hud[i];
        if (item.interactable) {
            buttons.push_back(item.name + (*item.interactable ? "" : " (off)"));
            continue;
        }
        if (item.depth != rootDepth + 1) continue;
        // A widget is a box of the HUD's own that shows more than buttons (a box of buttons only is no widget);
        // the texts under it, outside its buttons, are what it says.
        std::vector<std::string> texts;
        bool any = false, own = false;
        int inButton = -1; // the depth of the button the walk is inside
        for (std::size_t j = i + 1; j < hud.size() && hud[j]->depth > item.depth; ++j) {
            const DrawItem& below = *hud[j];
            any = true;
            if (inButton >= 0 && below.depth > inButton) continue;
            inButton = below.interactable ? below.depth : -1;
            if (below.interactable) continue;
            own = true;
            if (!below.text.empty()) texts.push_back(below.name + " \"" + below.text + "\"");
        }
        if (any && !own) continue;
        widgets.push_back(item.name + (texts.empty() ? "" : " (" + Joined(texts) + ")"));
    }
    std::printf("brovan: HUD buttons %s\n", Joined(buttons).c_str());
    std::printf("brovan: HUD widgets %s\n", Joined(widgets).c_str());
}

void PrintHeader(const Platform::Engine::World& world) {
    static constexpr const char* TABS[][2] = {{"money", "moneyTab"},       {"prestige", "prestigeTab"},
                                              {"builders", "buildersTab"}, {"gems", "gemsTab"},
                                              {"tokens", "tokensTab"},     {"season points", "seasonPointsTab"}};
    const std::string bar = HEADER;
    std::string shown;
    for (const auto& [name, tab] : TABS) {
        const std::string path = bar + "/" + tab;
        if (!UITree::IsShown(world, path)) continue;
        shown += (shown.empty() ? "" : ", ") + std::string(name) + " " + UITree::TextOf(world, path + "/label");
        // The money tab's bar fills as the vault does.
        if (const auto fill = UITree::IsShown(world, path + "/capacitySlider")
                                  ? UITree::ValueOf(world, path + "/capacitySlider")
                                  : std::nullopt)
            shown += " (vault " + std::to_string(static_cast<int>(*fill * 100.0f + 0.5f)) + "% full)";
    }
    if (!UITree::IsShown(world, bar)) shown = "hidden";
    std::printf("brovan: header %s\n", shown.empty() ? "(no tab)" : shown.c_str());
}

} // namespace Brovan::App
