#version 300 es
precision highp float;
precision highp int;

// Shows a graphic, already drawn into a layer of its own, through the effects of its material. Working on the whole
// graphic lets a text dissolve or tear as one picture, not glyph by glyph. Colours are premultiplied.

uniform sampler2D picture;
uniform vec4 layer;    // Left, top, right and bottom of the layer on the screen, in pixels.
uniform vec4 graphic;  // The same of the graphic within it.
uniform float unit;    // Pixels in a canvas unit.
uniform float opacity;
uniform float seconds;

uniform float glow;        // _Glow, 0 to 1
uniform float fade;        // _FadeAmount, 0 to 1
uniform float block_size;  // From _PixelateSize, in canvas units
uniform vec4 grey_tint;    // _GreyscaleTintColor
uniform float sway_speed;  // _GrassSpeed
uniform float brightness;  // _HsvBright, 0 to 1
uniform float shine;       // _ShineGlow, 0 to about 12
uniform float pinch;       // _PinchUvAmount, 0 to 0.5
uniform float glitch;      // _GlitchAmount, 0 to 20

in vec2 v_position;
out vec4 result;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
const vec3 kLight = vec3(1.0, 0.98, 0.92);

float Hash(vec2 p) {
  uvec2 bits = uvec2(ivec2(floor(p)) + 32768);
  uint h = bits.x * 0x9E3779B1u ^ bits.y * 0x85EBCA77u;
  h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
  return float((h ^ (h >> 13)) & 0xFFFFu) / 65535.0;
}

float Noise(vec2 p) {
  vec2 t = smoothstep(0.0, 1.0, fract(p));
  return mix(mix(Hash(p), Hash(p + vec2(1, 0)), t.x), mix(Hash(p + vec2(0, 1)), Hash(p + vec2(1, 1)), t.x), t.y);
}

vec4 Read(vec2 position) {
  vec2 texel = clamp(position, layer.xy + 0.5, layer.zw - 0.5) - layer.xy;
  return textureLod(picture, texel / vec2(textureSize(picture, 0)), 0.0);
}

// Where in the layer the pixel at `position` takes its colour from.
vec2 Displace(vec2 position) {
  vec2 size = graphic.zw - graphic.xy;
  vec2 centre = (graphic.xy + graphic.zw) * 0.5;
  float reach = min(length((position - centre) / size) * 2.0, 1.0);
  position = centre + (position - centre) * (1.0 + pinch * 2.4 * (1.0 - reach));

  if (sway_speed != 0.0) {
    float height = clamp((graphic.w - position.y) / size.y, 0.0, 1.0);
    position.x += sin(seconds * sway_speed * 0.6 + 1.0 - height * 2.5) * height * min(size.y * 0.12, 28.0 * unit);
  }

  float tick = mod(floor(seconds * 14.0), 1024.0);
  float band = Hash(vec2((position.y - graphic.y) / (6.0 * unit), tick));
  position.x += step(0.55, band) * (fract(band * 37.0) - 0.5) * glitch * 2.0 * unit;
  return position;
}

vec4 ReadBlock(vec2 position) {
  float block = floor(block_size * unit + 0.5);
  if (block < 2.0) return Read(position);
  vec2 corner = layer.xy + floor((position - layer.xy) / block) * block;
  vec4 sum = vec4(0);
  for (int i = 0; i < 9; ++i) sum += Read(corner + (vec2(i % 3, i / 3) + 0.5) * block / 3.0);
  // Thin strokes would average out to a faint smear.
  return sum / max(9.0 / 1.4, sum.a);
}

float Halo(vec2 position) {
  const int kTaps = 32;
  float turn = Hash(position) * 6.283;
  float sum = 0.0;
  for (int i = 0; i < kTaps; ++i) {
    float angle = float(i) * 2.39996 + turn;
    sum += Read(position + vec2(cos(angle), sin(angle)) * (float(i) + 0.5) / float(kTaps) * 30.0 * unit).a;
  }
  return sum / float(kTaps);
}

void main() {
  vec2 position = Displace(v_position);
  vec4 color = ReadBlock(position);

  if (glitch != 0.0) {
    vec2 split = vec2(glitch * 0.2 * unit, 0.0);
    vec4 red = Read(position + split);
    vec4 blue = Read(position - split);
    color = vec4(red.r, color.g, blue.b, max(color.a, max(red.a, blue.a)));
  }

  // A trace of the shading survives even a black tint, or the graphic would be lost on a dark ground.
  float grey = dot(color.rgb, kLuminance);
  color.rgb = mix(color.rgb, grey * mix(grey_tint.rgb, vec3(1), 0.35), grey_tint.a);

  vec2 across = (v_position - graphic.xy) / (graphic.zw - graphic.xy);
  vec3 hue = 0.6 + 0.4 * cos(6.283 * ((across.x + across.y) * 0.6 + vec3(0.0, 0.33, 0.67)));
  color.rgb = mix(color.rgb, hue * min(color.a * 0.45 + grey * 1.2, color.a), clamp(brightness, 0.0, 1.0) * 0.7);

  float sweep = abs((across.x + across.y) * 0.5 - (fract(seconds * 0.4 + 0.5) * 1.4 - 0.2));
  color.rgb = mix(color.rgb, kLight * color.a, min(shine / 14.0, 1.0) * (1.0 - smoothstep(0.0, 0.14, sweep)));

  if (glow > 0.0) {
    float strength = min(glow, 1.0);
    color.rgb = mix(color.rgb, kLight * min(color.a * 0.74 + grey * 0.6, color.a), strength);
    color += vec4(kLight, 1.0) * Halo(position) * 0.7 * strength * (1.0 - color.a);
  }

  // Half a fade only wears the graphic: labels stay at that amount and must still be read.
  float wear = fade * fade * 1.3;
  float left = smoothstep(wear - 0.3, wear, Noise((v_position - graphic.xy) / (3.0 * unit)));
  result = color * left * opacity;
}
