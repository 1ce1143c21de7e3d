#include "scenes/story/report_window.h"

#include "scenes/board/unit_bodies.h"
#include "scenes/story/typed_text.h"
#include "story/reports/report_drag.h"
#include "story/reports/report_label_item.h"
#include "story/reports/report_sign_item.h"
#include "story/reports/white_report_item_ui.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kSheetSize{840, 900};
constexpr float kSheetMargin = 56;
// The questions of a report hang over the top of its sheet, below the heading, and pin themselves down its left side:
// the text begins below the first of them, and keeps to the right of a ruled margin where those pins stand.
constexpr float kRuledMargin = 96;
constexpr float kTextTop = 300;
// As large as the labels can be while every answer stands well inside the screen, where the reports place them.
constexpr float kLabelScale = 1.1f;
// Of a sign: waiting, selected, answered.
constexpr std::array kSignColors{theme::kThread, theme::kAccent, theme::kFound};

void BuildSheet(WhiteReportItemUI& report) {
  const Spot spot = At({0, 56}, kSheetSize);
  AddShape(report.node(), "Shadow", At({6, 46}, kSheetSize), theme::kShadow.WithAlpha(0.22f)).SetSoftness(28);
  AddShape(report.node(), "Undersheet", spot, theme::kSheet.WithAlpha(0.7f)).node().SetRotation(1.4f);
  Node& sheet = AddShape(report.node(), "Sheet", spot, theme::kSheet).node();

  const float width = kSheetSize.x - 2 * kSheetMargin;
  const auto row = [&](float y, float height) { return At(anchor::kTop, {0, y}, {width, height}); };
  report.TitleText =
      AddText(sheet, "Title", row(-40, 64), theme::kTitle.In(theme::kInk), script::kReportTitle, anchor::kLeft);
  // At the foot of the form, since the answers of some questions hang over the right of its heading.
  report.SubTitleText = AddText(sheet, "Subtitle", At(anchor::kBottom, {0, 30}, {width, 36}),
                                theme::kCaption.In(theme::kPencil), script::kReportSubtitle, anchor::kLeft);
  AddShape(sheet, "Rule", row(-116, 3), theme::kInk);
  AddShape(sheet, "Hairline", row(-123, 1), theme::kInk);
  AddPicture(sheet, "Watermark", At(anchor::kBottomRight, {-24, 36}, {190, 190}), "Pictures/stone",
             kWhite.WithAlpha(0.1f));

  const float ruled = kRuledMargin - kSheetMargin;
  AddShape(sheet, "Margin", At(anchor::kTopLeft, {kRuledMargin - 22, -136}, {2, kSheetSize.y - 136 - 84}),
           theme::kThread.WithAlpha(0.35f));
  report.ContentText =
      AddText(sheet, "Content", At(anchor::kTop, {ruled / 2, -kTextTop}, {width - ruled, kSheetSize.y - kTextTop - 40}),
              theme::kDocument.In(theme::kInk).Sized(29), "", anchor::kTopLeft);
  report.font_line_height = 1.6f;
  report.texttool = AddTypewriter(*report.ContentText);
}

ReportSignItem& BuildSign(Node& parent) {
  Image& pin = AddShape(parent, "Sign", At({0, 0}, {22, 22}), kSignColors[0], 11).SetBorder(3, theme::kInk);
  auto& sign = pin.node().SetActive(false).Add<ReportSignItem>();
  sign.SelectImg = pin;
  sign.LinePoint = pin.node();
  sign.colors = {kSignColors.begin(), kSignColors.end()};
  return sign;
}

// The two lie apart, so that a tap too many on the skip button does not turn the page.
void BuildButtons(WhiteReportItemUI& report) {
  report.SkipBtn = AddButton(report.node(), "Skip", At({-310, -466}, {220, 80}), "跳过", Look::kPaper);
  report.SkipCanvas = report.SkipBtn->node().SetActive(false).Add<CanvasGroup>(0.f);

  Node& page = AddBox(report.node(), "Page", At({290, -466}, {260, 80})).SetActive(false);
  report.NextCanvas = page.Add<CanvasGroup>(0.f);
  report.NextBtn = AddButton(page, "Next", Whole(), "继续", Look::kPrimary);
  report.NextText = CaptionOf(*report.NextBtn);
}

}  // namespace

WhiteReportItemUI& BuildReportWindow(Node& layer) {
  CanvasGroup& group = AddOverlay(layer, "Report");
  Node& root = group.node();
  auto& report = root.Add<WhiteReportItemUI>();
  report.canvasGroup = group;
  AddShade(root, theme::kPaper);
  BuildSheet(report);
  BuildButtons(report);

  report.LineLayer = AddBox(root, "Lines", Whole());
  // A question's line is not the player's to cut.
  report.LineLayer->Add<CanvasGroup>().catches_pointer = false;
  for (Handle<ReportSignItem>& sign : report.signs) sign = BuildSign(root);
  report.LabelLayer = AddBox(root, "Labels", Whole()).SetScale(kLabelScale);
  return report;
}

void BuildReportLabel(Node& root) {
  auto& label = root.Add<ReportLabelItem>();
  Node& paper = BuildLabelBody(label, Draggable::kNo);
  // Every label of a report is new, so none says so.
  label.NewObj->Destroy();
  label.NewObj = label.NewMaskObj = nullptr;

  // A question is amber. An answer's sign covers that with a white slip, and carries the red edge.
  label.colors = {theme::kAccent, theme::kAccent};
  label.SelectImg->SetColor(label.colors[0]);
  label.signObj = AddShape(paper, "Slip", Whole(), theme::kSheet, 2).SetBorder(0.6f, theme::kDim).node();
  label.signObj->SendToBack();
  // A long answer takes two rows, and its edge grows with it.
  Node& stripe = *paper.Find("Stripe");
  stripe.SetParent(label.signObj);
  const Vec2 stripe_size = stripe.Size();
  stripe.SetAnchors({0, 0}, {0, 1}).SetSize(stripe_size);
  label.title_fit = paper.Get<FitToText>();
  label.title_fit->fit_height = true;
  label.title_fit->margin.y = 6;
  label.title_fit->min_size.y = kLabelHeight;
  // The title has just the room that the paper was measured for, so that its rows break where they were measured.
  const float pad = (label.title_fit->margin.x - stripe_size.x) / 2;
  label.MainText->node().Stretch({stripe_size.x + pad, 0, pad, 0});
  label.Signcolors = kSignColors;
  label.reprotdrag = root.Add<ReportDrag>();
  label.reprotdrag->images = {label.Btn->node().Get<Image>()};
}

}  // namespace dravok
