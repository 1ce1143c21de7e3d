#version 300 es

uniform vec4 view;   // As in quad.vert.
uniform vec4 shown;  // Left, top, right and bottom, in pixels.

out vec2 v_position;

void main() {
  v_position = mix(shown.xy, shown.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
  gl_Position = vec4((v_position - view.xy) * view.zw, 0.0, 1.0);
}
