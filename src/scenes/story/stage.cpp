/*
 * Assembles the story's screens on the layers of the game scene and registers the templates that
 * the story makes by path. The stone's window, the reports, the final choice and the endings are
 * handed to UnitUIManager, through which other code reaches them. The curtain keeps a list of
 * screens of its own, which is filled in two steps.
 */
#include "scenes/story/stage.h"

#include "board/windows/unit_ui_manager.h"
#include "engine/app/resources.h"
#include "scenes/game_scene.h"
#include "scenes/story/cut_screens.h"
#include "scenes/story/ending_screen.h"
#include "scenes/story/final_choice_panel.h"
#include "scenes/story/monologue_bubble.h"
#include "scenes/story/report_window.h"
#include "scenes/story/slide_show.h"
#include "scenes/story/stone_card.h"
#include "scenes/story/stone_window.h"
#include "story/cuts/curtain.h"
#include "story/endings/end_ui.h"
#include "story/reports/white_report_item_ui.h"
#include "story/stone/dravok_ui.h"

namespace dravok {

void BuildStage(const GameLayers& layers, UnitUIManager& windows) {
  windows.DravokUI = BuildStoneWindow(layers.windows);
  windows.WhiteReporItemUI = BuildReportWindow(layers.windows);
  BuildMonologueBubble(layers.voice);
  Curtain& curtain = BuildCurtain(layers.cuts);
  HangBehind(curtain, BuildCutScreens(layers.cuts));
  windows.TheEndChooseUI = BuildFinalChoicePanel(layers.cuts);
  windows.endui = BuildEndingScreen(layers.cuts);
  // These two are built after HangBehind has run, so they are appended here. Inserting at the end
  // keeps the screens that are already listed.
  curtain.screens.insert(curtain.screens.end(), {windows.TheEndChooseUI->node(), windows.endui->node()});
}

void RegisterStageTemplates() {
  resources::RegisterTemplate("Item/DravokItem", BuildStoneCard);
  resources::RegisterTemplate("Item/ReportLabelItem", BuildReportLabel);
  resources::RegisterTemplate("Atlases/Slides", BuildSlideAtlas);
}

}  // namespace dravok
