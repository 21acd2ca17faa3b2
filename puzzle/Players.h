#pragma once

// The players "A" to "H", indices 0 to 7. The board, the results, the player
// rows and the solver's lists are all sized by their number.
inline constexpr int PlayerCount = 8;
