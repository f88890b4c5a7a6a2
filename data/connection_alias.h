#pragma once

#include <QLatin1StringView>

// The alias of the module's shared connection: the data module registers it, and every statement of the
// module runs on it. The session layer looks aliases up without regard to case.
inline constexpr QLatin1StringView kSharedConnectionAlias("Data_Base");
