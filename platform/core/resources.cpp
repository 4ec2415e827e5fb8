/*
 * Empties the image store, then the font store, through their own release calls.
 */
#include "platform/core/resources.h"

#include "platform/core/images.h"
#include "platform/core/text.h"

namespace core {

void ReleaseAll() {
    ReleaseImages();
    ReleaseFonts();
}

}  // namespace core
