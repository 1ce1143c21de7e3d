#pragma once

#include <array>

#include "engine/time/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

// The two names above a chat; that of whoever has the turn is lit.
class CharacterItem : public Component {
 public:
  Handle<Image> MySignImg;
  Handle<Image> YouSignImg;
  Handle<Text> MyText;
  Handle<Text> YouText;
  // Speaking, silent.
  std::array<Color, 2> colors;

  void SetMyTalk() { Light(colors[0], colors[1]); }
  void SetYouTalk() { Light(colors[1], colors[0]); }

 private:
  void Light(Color mine, Color yours) {
    tween::Tint(MyText, mine, 0.3f);
    tween::Tint(MySignImg, mine, 0.3f);
    tween::Tint(YouText, yours, 0.3f);
    tween::Tint(YouSignImg, yours, 0.3f);
  }
};

}  // namespace dravok
