/*
 * Shows the recording of the chip's card after a short loading bar, or an error when there is
 * nothing to play. InitData leads to ShowVideoUI, which sets up the markers and the time bar first
 * and uncovers the stills when loading ends. Clicks on markers come back through OpenVideoTip.
 * Recycle resets what an opening changed, so that the next one starts with the stills hidden and
 * the bar on the middle time.
 */
#include "board/windows/video/video_item_ui.h"

#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/windows/video/video_manager.h"
#include "board/windows/video/video_time_item.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/script/stills.h"

namespace dravok {
namespace {

// Indexed by VideoErrorType, so the order has to match the enum.
constexpr const char* VideoErrorMess[] = {"无数据输入", "数据已损坏"};
constexpr int kBagMarker = 1;
constexpr int kDarkBagLabel = 233;
// The story flag of a revealed label is this plus the label's id.
constexpr int kRevealedFlags = 900000;

// 0 for a card without a recording. Card 206 is 201 in the deep layer.
int RecordingOf(int card) {
  if (card == 201 || card == 206) return VideoManager::kLiftRecording;
  return card == 405 ? VideoManager::kPlatformRecording : 0;
}

}  // namespace

void VideoLoadingItem::Recycle() const {
  // The next loading grows from zero width again, and alpha returns to 1 because the end of
  // loading faded it to 0.
  ProgressRt->SetSize({0, 6});
  canvasGroup->SetAlpha(1);
  canvasGroup->node().SetActive(false);
}

bool VideoItemUI::Reveal(int label) {
  if (!GameEvent::Instance()->SetFlagOnce(kRevealedFlags + label)) return false;
  UnitItemManager::Instance()->GiveLabel(label);
  return true;
}

void VideoItemUI::Created() {
  SideListWindow::Created();
  ObserveSideRefreshes();
}

void VideoItemUI::InitData(int id, Handle<ClueItem> item) {
  ItemUIBase::InitData(id, item);
  ShowVideoUI();
}

void VideoItemUI::ShowVideoUI() {
  const int recording = m_clueitem ? RecordingOf(m_clueitem->ID) : 0;
  LiftStill->SetActive(recording == VideoManager::kLiftRecording);
  PlatformStill->SetActive(recording == VideoManager::kPlatformRecording);
  videotimeitem->node().SetActive(recording != 0);
  videoErrorItem.canvasGroup->node().SetActive(false);
  if (recording == 0) {
    tween::Fade(gamecavasgroup, 1, 0.5f);
    // No card means no input; a card without a recording counts as damaged data.
    SetError(m_clueitem ? VideoErrorType::Destroy : VideoErrorType::Null);
    return InitVideState();
  }

  videomanager->Init(recording);
  videotimeitem->SetTimeText(script::kStillTimes);
  // The three times of the bar.
  if (recording == VideoManager::kLiftRecording && Reveal(218)) {
    // The flag of 218 stands for all three labels and for the step, so they are given together,
    // once.
    Reveal(219);
    Reveal(220);
    GameManager::Instance()->SetStep(202, 2);
  }
  StartLoading([this] {
    tween::Fade(videoloaditem.canvasGroup, 0, 0.5f);
    tween::Fade(gamecavasgroup, 1, 0.5f);
    InitVideState();
  });
}

void VideoItemUI::StartLoading(Action action) {
  videoloaditem.canvasGroup->node().SetActive(true);
  tween::Size(videoloaditem.ProgressRt, {250, 6}, 0.5f).OnComplete(this, std::move(action));
}

void VideoItemUI::SetError(VideoErrorType type) {
  tween::ShowAndFade(videoErrorItem.canvasGroup, 0.8f);
  videoErrorItem.TitleText->SetText(VideoErrorMess[static_cast<int>(type)]);
  videoErrorItem.MessText->node().SetActive(type == VideoErrorType::Null);
}

void VideoItemUI::InitVideState() {
  videosignstate.MainText->SetText(m_clueitem ? m_clueitem->TitleName() : "无接入");
  videosignstate.SignImg->SetColor(colors[m_clueitem ? 1 : 0]);
}

void VideoItemUI::OpenVideoTip(int Id, int curentpage, const std::string& content, Vec3 pos) {
  videotipText->SetText("");
  // The content is captured by value because this may run after the old tip has faded, when the
  // caller's string may be gone. A marker at (-100, 202) puts the tip at (-130, 172).
  const auto show = [this, content, pos](float seconds) {
    tween::ShowAndFade(videotipCanvas, seconds);
    videotipText->SetText(content);
    videotipCanvas->node().SetLocalPosition(pos - Vec3(30, 30, 0));
  };
  // Only the first tip of the window tells what it shows: the dark bag, if that is what the player taps first.
  if (!videotipCanvas->node().ActiveSelf()) {
    show(0.3f);
    return VideItemSignClick(Id, curentpage);
  }
  // CloseVideTip fades the tip but leaves its node active, so later tips come this way: the old
  // one fades for 0.1 s, then the new one appears.
  CloseVideTip([this, show] {
    show(0.2f);
    tween::Fade(canvasGroup, 1, 0.5f);
  });
}

void VideoItemUI::CloseVideTip(Action action) {
  // Stops a fade-in that would pull against the fade-out.
  tween::Kill(videotipCanvas.Get());
  tween::Fade(videotipCanvas, 0, 0.1f).OnComplete(this, std::move(action));
}

void VideoItemUI::VideItemSignClick(int id, int /*curentpage*/) {
  if (id == kBagMarker) Reveal(kDarkBagLabel);
}

void VideoItemUI::Recycle() {
  SideListWindow::Recycle();
  videomanager->OnRecycle();
  videotimeitem->DoProgresssNoAm(1);
  videoloaditem.Recycle();
  // Left, it would stand over the next opening's still, or over its error.
  CloseVideTip(nullptr);
  gamecavasgroup->SetAlpha(0);
}

}  // namespace dravok
