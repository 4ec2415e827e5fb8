#include "steering.h"

void MarkMateAhead(int /*index*/) {}
void SteerFieldPlayer(PlayerRecord& /*player*/, int /*index*/) {}
void FollowOrdersStandard(PlayerRecord& /*player*/, int /*index*/) {}
void FollowOrdersTraining(PlayerRecord& /*player*/, int /*index*/) {}
