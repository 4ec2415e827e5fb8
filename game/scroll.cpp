#include "scroll.h"

// The pitch does not scroll yet.
void UpdateScroll() {}
