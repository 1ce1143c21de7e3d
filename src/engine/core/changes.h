#pragma once

// What has changed since the last frame. Setters report here, so that a still screen costs neither layout nor drawing.
namespace dravok::changes {

void NeedRedraw();
// Implies a redraw.
void NeedLayout();

// Each answers whether the work is needed, and forgets the need.
bool TakeRedraw();
bool TakeLayout();

// Assigns and asks for a redraw, unless the value is the same. Returns whether it was different.
template <class T>
bool Assign(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  NeedRedraw();
  return true;
}

}  // namespace dravok::changes
