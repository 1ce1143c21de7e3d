#pragma once

#include <array>
#include <string>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/pools/poolable.h"

namespace dravok {

// One line of a letter, as a block whose width follows its text. What the player can do with it depends on its kind.
class LetterItem : public Component, public IPoolable {
 public:
  static constexpr float kHeight = 54.6f;
  static constexpr Vec3 bigv2{1.2f, 1.2f, 1};
  static constexpr Vec3 normalv2{1, 1, 1};

  // The line's index in the letter, and the key where it stands now: for the fragment, that of the line it is joined
  // to.
  int StateID = 0;
  int ID = 0;
  Handle<Image> BackGround;
  // Holds the images and the text.
  Handle<Node> item;
  Handle<Image> BackImg;
  Handle<Text> Contentex;
  // By kind. They are transparent, since a block fades in.
  std::array<Color, 4> colors;
  Handle<Button> button;
  int Type = 0;

  // `arg` is a switch line's number.
  void Init(const std::string& text, int kind, int arg);
  void LoadBackImgLength(const std::string& text);
  void OpenTriggerState();
  void CloseTriggerState();
  // Fades the block in.
  void Open();
  float Width() const { return BackImg->node().Size().x; }

  void OnSpawn() override {}
  void OnRecycle() override;

 private:
  // The kind's behaviour sits on a node between the block's and `item`, so that it can go when the block is parked.
  Handle<Node> behaviour_;
};

// The place behind a row, on which lines are dropped. Its tag says which may be.
class LetterBackItem : public Component {
 public:
  static constexpr const char* kExchangeTag = "ExLetter";
  static constexpr const char* kPlainTag = "Letter";

  int ID = 0;
};

}  // namespace dravok
