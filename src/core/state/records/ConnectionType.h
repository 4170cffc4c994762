#pragma once

namespace velmora {

/// How the player stands to another lady. The connection routes carry the first three as their "type".
enum class ConnectionType { Friend = 0, Opponent = 1, Ignore = 2, None = 3 };

} // namespace velmora
