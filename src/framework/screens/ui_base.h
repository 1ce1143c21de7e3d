#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

enum class UIType {
  TypeNormal,
  TypeFullScreen,  // hides the screens below it in its layer
  TypeModel,       // on a backdrop that closes it
  TypeModelStay,   // on a backdrop that does not
  TypeGuide,
};

// The layers, bottom to top.
enum class UIStackIndex { StackBottom, StackNormal, StackTop, StackTopTop, StackSystem };

// A screen that the screen manager can handle. Its node has a child "Frame", which holds what fades in and out. A
// subclass that is opened by class has its name in `kName`.
class UIBase : public Component {
 public:
  unsigned ID = 0;
  UIStackIndex UIStack = UIStackIndex::StackNormal;
  // Runs once, when the screen has closed.
  Action CloseAction;
  dravok::UIType UIType = dravok::UIType::TypeNormal;
  // The depth that the screen takes up in its layer.
  float zDeep = 0;
  bool noSound = false;
  std::string abPath;
  RunningSequence Coro;
  // Optional.
  Handle<Button> CloseBtn;

  Handle<Node> Frame() const { return node().Find("Frame"); }
  CanvasGroup& frameCanvasGroup() const;
  void SetParams(std::any params) { openParams = std::move(params); }
  int SortingOrder() const { return node().CanvasOrder().value_or(0); }
  // The canvases that were shown within the screen when it was first ordered keep their distance to it.
  void SetSortingOrder(int value);

  // Fades the frame in; it does not show the node.
  virtual void OnOpen();
  virtual void OnOpen(const std::any& /*arg*/) {}
  // Fades the frame out, then runs `OnClose` and hides the node. A second close starts the fade again.
  virtual void Close();
  virtual void Destroy();
  virtual void OnCreat() {}
  virtual void OnRecover() {}
  virtual void OnClose();
  virtual void OnUIDestroy() {}
  void CloseCoroutine() { Coro.Stop(); }

 protected:
  void Created() override;
  // Counts the number in `text` to `target` in about a second.
  void TextToValue(Handle<Text> text, int last, int target);

  std::any openParams;

 private:
  // Taken at the first ordering.
  std::vector<Handle<Node>> m_childCanvas;
  bool isAwaked = false;
  Tween closing_;
};

}  // namespace dravok
