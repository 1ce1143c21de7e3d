#pragma once

#include <array>
#include <string>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/pools/poolable.h"

namespace dravok {

enum class MailType { Receive, Send };

// One mail in a recipient's list.
class MailItem : public Component, public IPoolable {
 public:
  Handle<Text> TitleText;
  Handle<Image> SignImg;
  // Of the sign, by MailType.
  std::array<Color, 2> colors;
  MailType mailtype = MailType::Receive;
  Handle<Text> ContentText;
  Handle<CanvasGroup> canvasGroup;

  // Both fade the mail in.
  void SetMailType(MailType type);
  void SetMailType(MailType type, const std::string& name);
  void SetContentText(const std::string& content);

  void OnSpawn() override {}
  void OnRecycle() override;
};

}  // namespace dravok
