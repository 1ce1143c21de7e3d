#pragma once

namespace dravok {

// Where the game is published. Only the store has a login and achievements.
enum class Platform { None = 0, GameStore = 1 };

}  // namespace dravok
