// The computer's steering of every field player the person does not
// control.
#pragma once

#include "records.h"

// Marks computer player `index` when a team-mate stands more than 20 px
// further left (further up-field for the computer's side).
void MarkMateAhead(int index);
// One frame of steering for a field player other than the controlled one.
void SteerFieldPlayer(PlayerRecord& player, int index);
// The orders of the levels EASY to SUPER, and of the training levels.
void FollowOrdersStandard(PlayerRecord& player, int index);
void FollowOrdersTraining(PlayerRecord& player, int index);
