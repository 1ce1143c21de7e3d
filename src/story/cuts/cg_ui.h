#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/config/table_rows.h"
#include "framework/screens/ui_base.h"

namespace dravok {

// The slide show: plays a row of its table, one picture and one typed caption at a time. The picture's animation sets
// the pace, through CgImage.
class CGUI : public UIBase {
 public:
  static constexpr std::string_view kName = "CGUI";

  Handle<Image> CgImg;
  Handle<Text> CgText;
  std::vector<CgCfg> cgCfgs;
  // The current row's captions and pictures, and which of them comes next.
  std::vector<std::string> Cgcontents;
  std::vector<std::string> Cgimgs;
  int smallIndex = 0;

  void Init();
  // `id` is the row's position, from 1.
  void LoadCg(int id);
  void Next();
  void CgEnd();
  void RecycleContent();
  void Recycle();

 private:
  void Started() override { Init(); }
};

}  // namespace dravok
