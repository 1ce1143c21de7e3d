#pragma once

#include <array>
#include <string>

#include "board/windows/item_ui_base.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

struct Inference;

// A slot of the inference window.
struct InferSignItem {
  Handle<Image> m_img;
  Handle<Text> InferContentText;
  // Turns from a blank to the text, like a counter's wheel.
  Handle<Node> ScorllObj;
  float TriggerScorllValue = 0;
  // Only the conclusion's slot has this caption.
  Handle<Text> SuccessText;

  void ToScorll() const;
  void Recycle() const;
};

// The confirm button and its status line.
class InferLoadItem : public Component {
 public:
  Handle<Text> LoadingText;
  Handle<Button> YesBtn;

  void Say(const std::string& status);
  void Shake();
  void Loading() {}
  Sequence LoadingIE();
};

// The window of the inference cards. It takes the first two linked labels as reasons; when they fit, it shows their
// conclusion, and on closing merges them on the board into that conclusion's label.
class InferItemUI : public ItemUIBase {
 public:
  // The heights of the two reason slots at rest.
  static constexpr std::array<float, 2> kRestY{20, -203};

  // Two reasons and the conclusion.
  std::array<InferSignItem, 3> inferSignItems;
  Handle<CanvasGroup> ReasonCavanvas;
  Handle<CanvasGroup> ResultCavan;
  Handle<InferLoadItem> inferLoadItem;
  // Of a slot: merging, refused, normal.
  std::array<Color, 3> colors;

  void InitData(int id, Handle<ClueItem> item) override;
  void OnClose() override;

  void DoCheck();
  void InferYesClick() { DoCheck(); }
  void CreateResult(const std::string& content);

 private:
  void Created() override;
  Sequence CreatReasonIE();
  void SetReasonItem(int index, const std::string& content);
  void SetResultItem(const std::string& content) { inferSignItems[2].InferContentText->SetText(content); }
  // `eventarg` is the number of the card's set of answers.
  void DoCheakResult(int eventarg);
  void DoSuccessResult(const Inference& inference);
  void ErrorResult();
  void ErrorForlack();
  void BringReasonsTogether();
  Sequence SoSuccessAnimal(std::string content);
  Sequence SoFailAnimal();
  void Recycle();

  int card_id_ = 0;
  // 0 for an empty slot.
  std::array<int, 2> reasonids{};
  // The conclusion's label; 0 until one is reached.
  int successID = 0;
};

}  // namespace dravok
