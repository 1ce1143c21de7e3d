#pragma once

#include <string>

#include "engine/core/node.h"

namespace dravok {

class ItemUIBase;
class SideWindowItem;
class UnitUIManager;

// The pieces that the detail windows are made of.

inline constexpr Vec2 kWindowSize{1140, 800};
// What the icon, the heading and the rule take of a frame's top.
inline constexpr float kWindowHeader = 108;
inline constexpr float kSideLabelHeight = 60;

// The dispatcher, and the backdrop that the windows added to `layer` after it open on.
UnitUIManager& BuildWindowDispatcher(Node& layer);
// A closed window's root, as large as the screen: add the window's component to it.
Node& AddWindow(Node& layer, std::string name);
// The window's panel, "Frame", with its heading and its close button wired. `icon` names one of "Pictures/Icons/":
// "file", "chat", "think", "flash", "infer", "mail", or none when empty.
Node& BuildWindowFrame(ItemUIBase& window, const std::string& icon, std::string heading, Vec2 size = kWindowSize,
                       Vec2 offset = {0, 0});
// The column of side labels to the left of `frame`, wired as `SideParent`. It stacks its children by itself, with room
// for labels that the window shows at `label_scale`, which grow about their middles.
Node& BuildSideColumn(ItemUIBase& window, Node& frame, float label_scale = 1);
// A side label on the node of `item`, which is its background, fits the title and does not catch the pointer.
void BuildSideLabelBody(SideWindowItem& item);

}  // namespace dravok
