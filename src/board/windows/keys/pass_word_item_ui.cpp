/*
 * Turns a wheel through its entries, one step for each click.
 */
#include "board/windows/keys/pass_word_item_ui.h"

namespace dravok {

void PassItem::Started() {
  UpBtn->on_click.Add(this, [this] { UpClick(); });
  DownBtn->on_click.Add(this, [this] { DownClick(); });
  Init();
}

void PassItem::Init(std::vector<std::string> contetn) {
  Content = std::move(contetn);
  Init();
}

void PassItem::Turn(int steps) {
  // The added size wraps a backward step: with 8 entries, 0 - 1 + 8 gives 7. Content must not be
  // empty.
  NumIndex = (NumIndex + steps + MaxIndex()) % MaxIndex();
  NumTx->SetText(Content[NumIndex]);
}

}  // namespace dravok
