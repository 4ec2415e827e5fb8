#include "actions.h"

void AnimateFieldPlayer(PlayerRecord& /*player*/, int /*index*/) {}
