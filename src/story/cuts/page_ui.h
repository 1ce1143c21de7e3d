#pragma once

#include "engine/core/component.h"

namespace dravok {

// Marks a node as a page. It has no behaviour.
class PageUI : public Component {};

}  // namespace dravok
