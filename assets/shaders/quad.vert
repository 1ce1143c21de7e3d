#version 300 es

// The part of the screen that the target covers: its centre, then what turns pixels from there into -1..1.
uniform vec4 view;
uniform vec2 texture_size;

layout(location = 0) in vec4 position_texel;
layout(location = 1) in vec4 from_centre_half_size;
layout(location = 2) in vec3 radius_border_softness;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 border_color;

out vec4 v_point;
flat out vec4 v_shape;
flat out float v_sharpness;
flat out vec4 v_color;
flat out vec4 v_border_color;

void main() {
  float radius = radius_border_softness.x;
  float border = radius_border_softness.y;
  v_point = vec4(position_texel.zw / texture_size, from_centre_half_size.xy);
  v_shape = vec4(from_centre_half_size.zw - radius, radius, border > 0.0 ? border : -1e4);
  v_sharpness = 1.0 / radius_border_softness.z;
  v_color = color;
  v_border_color = border_color;
  gl_Position = vec4((position_texel.xy - view.xy) * view.zw, 0.0, 1.0);
}
