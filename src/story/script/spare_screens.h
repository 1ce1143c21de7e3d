/*
 * Keeps the wording of a set of screens as constants defined in the header itself. Each is inline,
 * so several source files can include the header and still share one object. Most screens pair a
 * title with a help text, and some add lists of lines or speakers beside it.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

// The wording of the screens that the story never opens.
namespace dravok::script {

struct Heading {
  std::string title;
  std::string help;
};

// Filled by position as name, file, words. All three are strings, so swapping two of them still
// compiles and shows the wrong text: {"费恩", "F2", ...} gives the name first.
struct Voice {
  std::string name;
  // What the records call them.
  std::string file;
  std::string words;
};

inline const Heading kLetterPuzzle{"没有寄出的信", "改写每一页，直到它有了一种情绪。"};
inline const std::array<std::string, 3> kLineKindUses{"拖动：互换两行", "点击：换个说法", "拖动：接在行首"};
inline const std::vector<std::string> kUnsentLetter{"这一页什么也没有说。", "墨水洇开了，是咸的。",
                                                    "回到上一页，再写一遍。"};

inline const Heading kChatBox{"夜里的电话", "选一个夜晚，听莱尔斯和水箱里的声音说话。"};
// The first character of a line marks its speaker: # for the caller, @ for Sek answering. The two
// take turns here and in the list below.
inline const std::vector<std::string> kFirstNightCall{"#……Sek？",       "@现在几点？",       "#别挂。有个案子。",
                                                      "@什么案子？",    "#密室，六枚弹壳。", "@把地址给我。",
                                                      "#门上写着338。", "@我这就过去。"};
inline const std::vector<std::string> kFifteenthNightCall{"#醒了？有个案子。", "@我好像查过。",   "#你总这么说。",
                                                          "@你那边什么在响？", "#口袋里的零钱。", "@听着像石头。"};

inline const Heading kFourBox{"石头里的四个人", "点一下，让他说话；再点一下，让他休息。"};
// The extra pair of braces belongs to the array inside std::array; the innermost ones build one
// Voice each.
inline const std::array<Voice, 4> kHeldVoices{{{"祖达", "Z1", "我只是怕黑。"},
                                               {"费恩", "F2", "打扰了，我来陪您坐一会儿。"},
                                               {"Atr", "A3", "我喊的是：别过来。"},
                                               {"Sek", "D5", "电话响了八声。"}}};

inline const Heading kConditions{"因与果", "翻动卡片，定下哪些是条件、哪些是结果，再推演。"};
inline const std::string kNoConclusion = "这样说不通。";

inline const Heading kPlug{"水箱的话筒", "按住插头，把它带到插座跟前。"};

inline const Voice kStationHand{"站务员", "四号线", "站牌上原来有字。是上面叫人铲掉的。"};
inline const std::string kSignQuestion = "牌子上少了什么？";
inline const std::string kPasswordCardTitle = "柜门的密码锁";
inline const std::string kKeyCardSign = "房间钥匙";

inline const Heading kIntroCard{"开场卡", "它停留片刻，然后自己退去。"};
inline const Heading kLoading{"载入", "选一段话，等图标停下，再点一下屏幕。"};

inline const Heading kLayers{"界面的层次", "档案在下，帧率居中，调试在上；提示盖过一切。"};
// Here the help member carries the whole body of the file, four rows split by \n.
inline const Heading kFileScreen{
    "档案 L6", "姓名：莱尔斯\n状态：在世\n随身物品：折叠椅一把，石头九块\n备注：档案已建好，日期空着。"};
inline const Heading kRateScreen{"帧率", "每秒量一次。"};
inline const Heading kDebugScreen{"调试", "第十六夜。\n水温正常，灯仍然亮着。"};
inline const std::string kToast = "不要靠近灯塔";

inline const Heading kPlatformStill{"站台监控", "把芯片拖进卡片，再点两下芯片。"};
inline const Heading kEndingStones{"结局的石头", "这四段，没有哪个结局用过。"};
inline const std::array<std::string, 4> kEndingStoneNames{"一齐熄灭", "一闪而过", "四处游走", "呼啸而过"};
inline const Heading kLitButton{"亮着的按钮", "光指出该点哪里；点一下，它就灭了。"};
inline const Heading kWeather{"天气", "这里的雨和雾，都是水箱里的水。"};
inline const std::string kRainReport = "雨是咸的。";
inline const std::string kFogReport = "雾从海上来。";

inline const Heading kFrameRate{"帧率", "每秒量一次。画面静止时，游戏会放慢步子。"};

}  // namespace dravok::script
