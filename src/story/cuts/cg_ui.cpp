/*
 * Shows the slides of one table row. Init loads the table and its first row, and each Next shows
 * the slide at smallIndex and steps on, until none is left.
 */
#include "story/cuts/cg_ui.h"

#include "engine/time/tween.h"
#include "framework/config/config_manager.h"
#include "framework/debug/debug_ex.h"
#include "framework/resources/atlas_manager.h"
#include "framework/utils/tool_ex.h"

namespace dravok {

void CGUI::Init() {
  cgCfgs = ConfigManager::GetConfigList<CgCfg>();
  LoadCg(1);
}

void CGUI::LoadCg(int id) {
  // Id 1 is position 0; an id of 0 or beyond the table throws.
  const CgCfg& row = cgCfgs.at(id - 1);
  Cgcontents = row.Content;
  Cgimgs = row.Image;
  // Continues from smallIndex, so a further row starts at its first slide only after Recycle.
  Next();
}

void CGUI::Next() {
  if (smallIndex >= std::ssize(Cgimgs)) return CgEnd();
  tween::Fade(CgText, 1, 1);
  tween::Type(CgText, ToolEx::Unescape(Cgcontents.at(smallIndex)), 6).SetEase(Ease::kLinear);
  CgImg->SetSprite(AtlasManager::GetSprite(Cgimgs[smallIndex]));
  ++smallIndex;
}

void CGUI::CgEnd() { DebugEX::Log("Cg播放完毕"); }

void CGUI::RecycleContent() {
  tween::Fade(CgText, 0, 1).OnComplete(this, [this] { CgText->SetText(""); });
}

void CGUI::Recycle() {
  smallIndex = 0;
  CgText->SetText("");
}

}  // namespace dravok
