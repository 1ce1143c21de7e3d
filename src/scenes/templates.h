#pragma once

namespace dravok {

// Registers the builder of everything that the game makes by resource path.
void RegisterTemplates();

}  // namespace dravok
