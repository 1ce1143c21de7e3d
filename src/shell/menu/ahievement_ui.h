#pragma once

#include <optional>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/achievement_service.h"

namespace dravok {

// The achievements screen: a row for each achievement, dimmed until it is reached. The rows come from one answer of the
// service and the marks from another, in either order.
class AhievementUI : public Component {
 public:
  Handle<Button> TapOpenBtn;  // To the store's own page.
  Handle<Node> AchPartentTr;
  Handle<Text> OnCompleteText;
  Handle<Node> AchObj;  // What needs the store's platform.
  int AllCount = 0;

  void InitData();
  void OnCreateItem(const AchievementList& list);
  void OnLoadData(const AchievementList& list);
  void TapOpenClick();

 private:
  void Created() override;
  void MarkRows();

  std::optional<AchievementList> reached_;
};

}  // namespace dravok
