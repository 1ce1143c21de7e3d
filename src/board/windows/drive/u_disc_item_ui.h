#pragma once

#include <map>
#include <string>

#include "board/windows/side_list_window.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/state/game_manager.h"

namespace dravok {

class TextTool;

enum class UDiscItemType { UDisc, Note, Coffeee };

// The window of the three devices. The drive and the note unlock a text when the linked key spells their code, which
// depends on the layer of memory, and Sek then says what he makes of it. The coffee machine brews from the linked
// ingredients.
class UDiscItemUI : public SideListWindow {
 public:
  // Of the side labels, which the device shows larger than the other windows do.
  static constexpr float kSideLabelScale = 1.5f;

  Handle<Text> Content;
  // The state line, and the device's name.
  Handle<Text> Title;
  Handle<Text> TitleText;
  Handle<Button> InsertBtn;
  Handle<Text> InsertText;
  // The panel behind `Content`.
  Handle<Node> backImgRt;
  Handle<TextTool> textTool;
  // Marks the panel during a survey.
  Handle<Node> thinkrect;
  Handle<CanvasGroup> thinkcanvasgroup;
  // The device's picture, and its sprites by UDiscItemType.
  Handle<Image> m_uidscluitemrt;
  std::array<Sprite, 3> devices;

  void InitData(int id, Handle<ClueItem> item) override;
  void OnDestroyUI() override;

  void SetUDiscType(UDiscItemType type);
  void InsertClick();
  // `textam`: the content is typed, and `action` runs when it stands.
  void SetUnLockData(const std::string& content, float height, const std::string& titile, const std::string& insertest,
                     bool textam, Action action = nullptr);
  void UpdateHeight(float height);
  void SetContentData(const std::string& content) { Content->SetText(content); }
  static int GetLinefeedNum(const std::string& content);

 private:
  static constexpr int kNoteCard = 303;
  static constexpr float defalutheight = 286;

  void Created() override;
  void UnlockUpdateOpen(bool same_card);
  void InsertLockClick();
  void Refuse(const std::string& message, const std::string& state, const std::string& caption);
  void OpenThink();
  void CloseThink();

  // In drive_survey.cpp and coffee_machine.cpp.
  void SurveyClick();
  void ShowIngredients(bool same_card);
  void Brew();

  UDiscItemType m_udiscType = UDiscItemType::UDisc;
  int card_id_ = 0;
  // A text is being typed.
  bool loading = false;
  Memory Currentmemorystate = Memory::Shallow;
  // By card id and layer, with the card: its data lock again when it leaves the board.
  std::map<std::pair<int, Memory>, Handle<ClueItem>> unlocked_;
};

}  // namespace dravok
