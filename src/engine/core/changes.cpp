/*
 * Keeps two flags that start set, so the first frame is laid out and drawn; taking one clears it.
 */
#include "engine/core/changes.h"

#include <utility>

namespace dravok::changes {
namespace {

bool redraw = true;
bool layout = true;

}  // namespace

void NeedRedraw() { redraw = true; }
void NeedLayout() { redraw = layout = true; }
bool TakeRedraw() { return std::exchange(redraw, false); }
bool TakeLayout() { return std::exchange(layout, false); }

}  // namespace dravok::changes
