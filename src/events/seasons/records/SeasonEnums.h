#pragma once

namespace velmora {

// The season's enumerations keep the server's numbers.

enum class ChestType { None = 0, Free = 1, Premium = 2, Daily = 12 };

/// Of a free or a premium chest.
enum class ChestStatus { Closed = 0, Reached = 1, Claimed = 2, None = 3 };

/// Of a daily chest.
enum class DailyChestStatus { Inactive = 0, Active = 1, Completed = 4, Rewarded = 5, None = 6 };

enum class QuestType { Normal = 4, Special = 13 };

enum class DailyQuestStatus { Inactive = 0, Active = 1, Failed = 2, RepeatCompleted = 3, Completed = 4, Rewarded = 5 };

} // namespace velmora
