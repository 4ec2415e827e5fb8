#include "keepers.h"

void UpdateKeeper(PlayerRecord& /*keeper*/, int /*side*/) {}
void AnimateKeeper(PlayerRecord& /*keeper*/) {}
