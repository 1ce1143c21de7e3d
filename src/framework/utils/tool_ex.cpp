/*
 * Converts angles between ranges, runs number tweens that rewrite a text, and picks strings apart.
 * The three counting functions share CountUp and differ mainly in how they show the value. The
 * angle conversions check their input through Require, and throw before computing.
 */
#include "framework/utils/tool_ex.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/utf8.h"
#include "engine/time/tween.h"
#include "framework/debug/debug_ex.h"
#include "framework/utils/parsing.h"

namespace dravok::ToolEx {
namespace {

void Require(bool in_range, const char* message) {
  if (!in_range) throw std::out_of_range(message);
}

// The handle is dereferenced at once, so the text must exist when the count starts. A lambda
// passed as show can capture nothing, because show is a plain function pointer.
Tween CountUp(Handle<Text> text, float from, float to, float seconds, std::string (*show)(float)) {
  return tween::Number(*text, from, to, seconds, [text, show](float value) { text->SetText(show(value)); });
}

// Rounds towards minus infinity: 12.7 shows as 12 and -0.5 as -1, so a rising count shows a number
// only once it is reached.
std::string RoundedDown(float value) { return std::to_string(static_cast<int>(std::floor(value))); }

}  // namespace

float PointToAngle(Vec2 p1, Vec2 p2) { return std::atan2(p2.y - p1.y, p2.x - p1.x) * 180 / 3.1415927f; }

// Flips the direction: 90 becomes 270, -90 becomes 90, and 0 stays 0 instead of becoming 360.
float ConvertTo360(float angle) {
  Require(angle >= -180 && angle <= 180, "Angle must be between -180 and 180 degrees.");
  return angle > 0 ? 360 - angle : std::abs(angle);
}

float ConvertTo30Percentage(float angle) {
  Require(angle >= 0 && angle <= 360, "Angle must be between 0 and 360 degrees.");
  // Rounds in tenths of the result: 100 gives 83.3, rounded to 83, then 8.3.
  return static_cast<float>(std::round(angle * 300.0 / 360) / 10);
}

float ConvertTo180(float angle) {
  Require(angle >= 0 && angle < 360, "angle");
  return angle <= 180 ? -angle : 180 - angle;
}

void IncreaseAnimProgress(int startValue, int targetValue, Handle<Text> useTxt, Action action, float time) {
  CountUp(useTxt, startValue, targetValue, time, [](float value) {
    return RoundedDown(value) + "%";
  }).OnComplete(useTxt, std::move(action));
}

void IncreaseAnimInit(int startValue, float targetValue, Handle<Text> useTxt) {
  CountUp(useTxt, startValue, targetValue, 2, RoundedDown);
}

void IncreaseAnimFloat(float startValue, float targetValue, Handle<Text> useTxt) {
  CountUp(useTxt, startValue, targetValue, 2, [](float value) { return fmt::format("{:.2f}", value); });
}

bool IsTriggerNum(int point1, int point2, int trigger1, int trigger2) {
  // Both pairs are put in ascending order first, so 3, 1 matches 1, 3.
  return std::minmax(point1, point2) == std::minmax(trigger1, trigger2);
}

int GetNumChara(const std::string& content, char character) {
  return static_cast<int>(std::ranges::count(content, character));
}

Color CreateColor(int r, int g, int b, float alpha) { return {r / 255.f, g / 255.f, b / 255.f, alpha}; }

std::string ToHtmlColor(const std::string& content, const std::string& hexcolor) {
  return fmt::format("<color={}>{}</color>", hexcolor, content);
}

std::vector<int> ToIntArray(const std::vector<std::string>& texts) {
  std::vector<int> numbers;
  for (const std::string& text : texts) {
    const std::optional<int> number = TryParse<int>(text);
    if (!number) throw std::invalid_argument("not an integer: " + text);
    numbers.push_back(*number);
  }
  return numbers;
}

std::vector<float>& ConvertArray(std::vector<float>& numbers) {
  for (float& number : numbers) number = -number;
  return numbers;
}

void SetScaleX(Node& node, float x) { node.SetScale({x, node.Scale().y, node.Scale().z}); }

std::string ToStringFech(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += "    " + text;
  return joined;
}

std::tuple<std::string, int, int> Search_string(const std::string& s, const std::string& s1, const std::string& s2) {
  DebugEX::Log(s, s1, s2);
  const std::size_t open = s.find(s1);
  // The search for s2 starts behind s1, so the two markers may be equal.
  const std::size_t close = open == s.npos ? s.npos : s.find(s2, open + s1.size());
  Require(close != s.npos, "the text lacks a marker");
  // Positions from find count bytes, while utf8::Length counts characters. For "ab[cd]ef" with "["
  // and "]" the result is "cd", 2 and 6.
  return {s.substr(open + s1.size(), close - open - s1.size()), utf8::Length(s.substr(0, open)),
          utf8::Length(s.substr(0, s.find(s2) + s2.size()))};
}

std::string Unescape(std::string text) {
  // Erasing the backslash moves the n into its place, where the line break overwrites it; the
  // search then goes on from there.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.erase(at, 1)[at] = '\n';
  return text;
}

}  // namespace dravok::ToolEx
