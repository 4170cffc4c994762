#pragma once

namespace velmora {

/// Lets the server link, which lies below the notices, open the ban notice.
void InstallNoticeServices();

} // namespace velmora
