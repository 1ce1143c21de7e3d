/*
 * Builds the window from the outside in: the component first, then the frame, then the parts
 * inside it, whose handles go into the component's fields. The side column and the heading lookup
 * both need the frame, so they come after it. The title, the content and the button's caption are
 * left empty here.
 */
#include "board/windows/drive/u_disc_item_ui.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzles/puzzles.h"
#include "story/typing/text_tool.h"

namespace dravok {

using namespace kit;

ItemUIBase& BuildDriveWindow(Node& layer) {
  auto& window = AddWindow(layer, "DriveWindow").Add<UDiscItemUI>();
  // Moved to the right, for the column of larger side labels.
  Node& frame = BuildWindowFrame(window, "flash", "", {1300, 960}, {250, 0});
  BuildSideColumn(window, frame, UDiscItemUI::kSideLabelScale);
  window.TitleText = frame.Find("Heading")->Get<Text>();
  window.Title = AddText(frame, "State", At(anchor::kBottomLeft, {60, 34}, {400, 64}),
                         theme::kStrong.In(theme::kAccent), "", anchor::kLeft);

  // The panel grows down over the device.
  Node& stand = AddBox(frame, "Stand", At({0, -150}, {0, 0}));
  window.m_uidscluitemrt = AddShape(stand, "Device", At({0, 0}, {510, 340}), kWhite);
  window.devices = {{{"Pictures/puzzles/drive"}, {"Pictures/puzzles/note"}, {"Pictures/puzzles/coffee_machine"}}};

  const Spot panel = At(anchor::kTop, {0, -kWindowHeader - 20}, {1212, 286});
  // The mask clips the text to the panel, so a document longer than the panel's height does not
  // spill over the device.
  window.backImgRt = AddPanel(frame, "Data", panel, theme::kInk).node().SetMask(true);
  window.Content =
      AddText(*window.backImgRt, "Content", Whole({40, 26, 40, 20}), theme::kDocument.Sized(31), "", anchor::kTopLeft);
  window.textTool = window.Content->node().Add<TextTool>();
  window.textTool->typeTimer = 0.03f;

  // A sibling of the data panel at the same spot, not its child, so the panel's mask cannot cut
  // the outline. It starts both inactive and at zero alpha, so showing it takes both changes.
  window.thinkrect = AddShape(frame, "Thinking", panel, theme::kAccent, theme::kRadius).SetOutline(4).node();
  window.thinkcanvasgroup = window.thinkrect->SetActive(false).Add<CanvasGroup>(0.f);

  Node& place = AddBox(frame, "Action", At(anchor::kBottomRight, {-44, 26}, {240, 80}));
  window.InsertBtn = AddButton(place, "Insert", Whole(), "", Look::kPrimary);
  window.InsertText = CaptionOf(*window.InsertBtn);
  return window;
}

}  // namespace dravok
