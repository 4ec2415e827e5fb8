// The title screen: the title picture, the choice of level and the start.
#pragma once

void UpdateTitle();
