#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "engine/render/effect.h"

namespace dravok {

// Settings of the effect shader, by property name ("_Glow", "_FadeAmount"). It is a value: a graphic that is given a
// material has its own copy. A property that was never set has no effect on the picture.
class Material {
 public:
  Material& SetFloat(const std::string& name, float value);
  // The property's neutral value when it was never set.
  float GetFloat(const std::string& name) const;
  Material& SetColor(const std::string& name, Color value);
  Color GetColor(const std::string& name) const;
  Material& SetKeyword(const std::string& keyword, bool enabled);
  bool HasKeyword(const std::string& keyword) const;

  // What the properties ask of the effect shader.
  EffectValues Values() const;

  // Values that every shader can read.
  static void SetGlobal(const std::string& name, Vec4 value);
  static Vec4 GetGlobal(const std::string& name);

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::set<std::string> keywords_;
};

}  // namespace dravok
