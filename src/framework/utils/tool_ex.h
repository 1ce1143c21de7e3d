#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/text.h"

// Small helpers for angles, counting texts, colours and strings.
namespace dravok::ToolEx {

// --- Angles, in degrees. An angle outside the range given throws std::out_of_range.
// From -180 to 180, counter-clockwise from the x axis.
float PointToAngle(Vec2 p1, Vec2 p2);
// -180 to 180, as the clockwise angle from the x axis.
float ConvertTo360(float angle);
// 0 to 360, on a scale of 30, to one decimal.
float ConvertTo30Percentage(float angle);
inline float ConvertToAmount180(float angle) { return angle - 90; }
// From 0 up to 360.
float ConvertTo180(float angle);

// --- Texts that count up
void IncreaseAnimProgress(int startValue, int targetValue, Handle<Text> useTxt, Action action, float time);
void IncreaseAnimInit(int startValue, float targetValue, Handle<Text> useTxt);
void IncreaseAnimFloat(float startValue, float targetValue, Handle<Text> useTxt);

// Whether the points are the triggers, in either order.
bool IsTriggerNum(int point1, int point2, int trigger1, int trigger2);
int GetNumChara(const std::string& content, char character);
// A copy does not know its template.
inline std::string GetPrefabAssetPath(Handle<Node> /*object*/) { return ""; }

Color CreateColor(int r, int g, int b, float alpha);
inline Color CreateColor(int hex, float alpha) { return Color::Hex(hex, alpha); }
inline Color IntoColor(int hex, float alpha) { return Color::Hex(hex, alpha); }
std::string ToHtmlColor(const std::string& content, const std::string& hexcolor);

// Throws on an entry that is no integer.
std::vector<int> ToIntArray(const std::vector<std::string>& texts);
// Negates in place.
std::vector<float>& ConvertArray(std::vector<float>& numbers);
void SetScaleX(Node& node, float x);
std::string ToStringFech(const std::vector<std::string>& texts);
// What lies between the first `s1` and the next `s2`, where `s1` begins, and where the first `s2` of all ends, in
// characters. Throws when either is missing.
std::tuple<std::string, int, int> Search_string(const std::string& s, const std::string& s1, const std::string& s2);

// Tables and the script write a line break as a backslash and an n.
std::string Unescape(std::string text);

}  // namespace dravok::ToolEx
