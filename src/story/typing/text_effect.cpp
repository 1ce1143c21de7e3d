/*
 * Runs a tween on the `_GlitchAmount` property of the text on its own node.
 */
#include "story/typing/text_effect.h"

#include "engine/core/node.h"
#include "engine/time/tween.h"
#include "engine/widgets/text.h"

namespace dravok {

void TextEffect::Start_TeXiao() { tween::Property(node().Get<Text>(), "_GlitchAmount", 20.f, 5); }

}  // namespace dravok
