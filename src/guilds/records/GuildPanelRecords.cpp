#include "guilds/records/GuildPanelRecords.h"
