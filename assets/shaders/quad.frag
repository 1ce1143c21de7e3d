#version 300 es
precision highp float;

// Draws a textured rounded rectangle with a border and an edge of any softness. Colours are premultiplied.

uniform sampler2D picture;

in vec4 v_point;       // Texture coordinates, then pixels from the shape's centre.
flat in vec4 v_shape;  // Half the size without the corners, their radius, the border's width.
flat in float v_sharpness;
flat in vec4 v_color;
flat in vec4 v_border_color;

out vec4 result;

void main() {
  vec2 beyond = abs(v_point.zw) - v_shape.xy;
  float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - v_shape.z;
  float covered = smoothstep(0.0, 1.0, 0.5 - outside * v_sharpness);
  float within_border = clamp(0.5 - outside - v_shape.w, 0.0, 1.0);
  result = mix(v_border_color, v_color * texture(picture, v_point.xy), within_border) * covered;
}
