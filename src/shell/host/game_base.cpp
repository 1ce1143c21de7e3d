/*
 * Brings the game scene up and keeps one host running through its reloads. The first host sets
 * itself as the instance and starts Init, which awaits each manager in turn, adds the sound and
 * then hands over to the scene's GameStart. A host made by a reload only destroys itself,
 * refreshes the cut data and runs its own GameStart, so the managers are not started twice.
 * LeaveToMenu ends the surviving host, and the next game scene then goes through the whole start
 * again.
 */
#include "shell/host/game_base.h"

#include <cstdlib>

#include "board/conditions/item_manager.h"
#include "board/tasks/task_manager.h"
#include "conversations/letter_puzzle/letter_manager.h"
#include "conversations/letter_puzzle/ui_manager_part2.h"
#include "engine/app/engine.h"
#include "engine/app/scenes.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/widgets/graphic.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/text_manager.h"
#include "framework/camera/bullet_time_manager.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/screens/ui_manager.h"
#include "framework/utils/math_g_random.h"
#include "shell/archive/archive_manager.h"
#include "shell/archive/cipher.h"
#include "shell/host/game_start.h"
#include "shell/host/start_up.h"
#include "shell/state/scene_index.h"
#include "shell/stores/game_data_manager.h"
#include "story/cuts/cut_ui.h"
#include "story/cuts/take_cut.h"

namespace dravok {
namespace {

// Gives each manager's Init the same plain function type, so that kManagerSteps can hold them in
// one array.
template <class T>
Sequence InitManager(Handle<Component> host) {
  return T::Instance()->Init(std::move(host));
}

// In this order, each to its end.
constexpr std::array kManagerSteps{
    InitManager<ResourceManager>, InitManager<PoolManager>, InitManager<TextManager>,
    InitManager<GameDataManager>, InitManager<LoadManager>, InitManager<BulletTimeManager>,
    InitManager<ItemManager>,     InitManager<MsgManager>,
};

}  // namespace

void GameBase::Created() {
  // A host that LeaveToMenu has marked for destruction may still be held here; it does not count,
  // and the new host takes the full start below.
  if (instance_ && !instance_->node().Doomed()) {
    // The scene has been loaded again, and the first host goes on. The host is the scene's last object, so the rest of
    // it is there for its entry.
    node().Destroy();
    DebugEX::Log("销毁掉了");
    CutUI::Instance()->takecut->InitData();
    gameStart->StartGame();
    return;
  }
  SetGameFrameRate();
  archive::PrepareCipher();
  node().SurviveSceneChanges();
  // Set before Init starts, so that whatever the sequence runs can already reach this host through
  // Instance().
  instance_ = this;
  BecomeCurrent();
  Chapter = 1;
  StartSequence(Init());
}

Sequence GameBase::Init() {
  DebugEX::Log("开始初始化");
  for (const auto make_step : kManagerSteps) {
    // The next manager is not asked for its sequence until this one has finished, so a later Init
    // can rely on an earlier one.
    Sequence step = make_step(this);
    co_await step;
  }
  DebugEX::Log("创建音频管理器");
  CreateAudioObject();
  // Without an entry, the cut data and the tasks are left alone too, not just the story.
  if (!gameStart) co_return;
  CutUI::Instance()->takecut->InitData();
  TaskManager::Instance()->Init();
  gameStart->StartGame();
}

// The flag makes this run once for each host. It is set only after the UI's Init, so if at(0)
// throws because the scene has no UIManagerPart2, a later call tries again.
void GameBase::InitPart2Data() {
  if (LoadPart2) return;
  scenes::Root().GetAllInChildren<UIManagerPart2>().at(0)->Init();
  LoadPart2 = true;
  static_cast<void>(LetterManager::Instance()->Init(this));
}

void GameBase::Tick() { BulletTimeManager::Instance()->OnUpdate(clock::Delta()); }

void GameBase::Paused(bool paused) {
  if (paused && SavesOnPause) ArchiveManager::SaveOnLeaving();
}

void GameBase::LeaveToMenu() {
  if (instance_) instance_->node().Destroy();
  // The audio object survives scene changes, so loading the menu would not remove it; the menu
  // scene makes one of its own.
  if (const auto audio = AudioManager::Instance()) audio->node().Destroy();
  UIManager::Instance()->m_typeToInst.clear();
  scenes::Load(kMenuScene);
}

// The host outlives a reload of its scene, and the handle to the old scene's camera does not,
// hence the new search by tag.
void GameBase::FreshUICam() { UICamera = scenes::Root().FindTagged("UICam"); }

void GameBase::BackMainThread(Action ac) { StartSequence(IEBackMainThread(std::move(ac))); }

// `ac` is taken by value so that it lives in the sequence across the wait; a reference could
// outlive the caller's action.
Sequence GameBase::IEBackMainThread(Action ac) {
  co_await NextFrame{};
  RunGuarded(ac);
}

Sequence GameBase::LoadSave() { co_await NextFrame{}; }

int GameBase::MakeUid() { return MathG::MakeUid(); }

std::string GameBase::GetCountry() {
  std::string region;
  for (const char* variable : {"LC_ALL", "LANG"}) {
    // A locale reads "zh_CN.UTF-8".
    const char* value = std::getenv(variable);
    // A variable that is not set reads as an empty locale, which has no mark, and the loop moves
    // on to the next one.
    const std::string_view locale = value ? value : "";
    if (const auto mark = locale.find('_'); mark != std::string_view::npos) {
      // For "zh_CN.UTF-8" the mark is at 2 and the dot at 5, so two characters from 3 give "CN".
      // Without a dot or an at sign the length is huge and substr stops at the end, so "zh_CN"
      // gives "CN" as well. A plain "C" has no mark, and if neither variable has one the region
      // stays empty.
      region = locale.substr(mark + 1, locale.find_first_of(".@", mark) - mark - 1);
      break;
    }
  }
  LogInfo("当前地区：" + region);
  return region;
}

// A material here names no shader of its own, since there is only the one; touching it has it drawn afresh.
void GameBase::ShaderRecover(Handle<Node> object) {
  for (const Handle<Graphic>& graphic : object->GetAllInChildren<Graphic>()) {
    if (graphic->GetMaterial() && graphic->node().ActiveInHierarchy()) graphic->EditMaterial();
  }
}

void GameBase::LocalSave() { DebugEX::LogError("save上报数据"); }

void GameBase::QuitGame() { Engine::Current().Quit(); }

}  // namespace dravok
