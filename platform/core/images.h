// The image store: pictures loaded from BMP files, cut into tiles and
// sub-images, each known by an integer handle (1, 2, ...; -1 is none), and
// drawn into the back buffer opaque, transparent or mirrored.
//
// Transparent drawing skips exactly the pixels that were (0, 0, 0) in the
// file; a near-black (1, 1, 1), which is 0 in RGB565 too, is still drawn.
#pragma once

namespace core {

// A BMP of any kind SDL reads. -1 when missing, corrupt or truncated.
int LoadImage(const char* file);

// Cuts `count` tiles of tileWidth x tileHeight from the top-left: tile i at
// column i % columns, row i / columns (so with count < columns * rows the
// last row holds only the remaining tiles). Writes count handles. 0 on
// success; -1 (and every handle -1) when the file cannot be loaded, the
// arguments make no grid, or the picture is smaller than the tiles need.
int LoadImageTiles(const char* file, int count, int columns, int rows, int tileWidth,
                   int tileHeight, int* handles);

// A handle for the rectangle of `source` at x, y (relative to it); -1 when
// the source is invalid or the rectangle is not inside it.
int CreateSubImage(int x, int y, int width, int height, int source);

// Draws with the top-left at x, y, clipped at every edge. Mirrored draws the
// same rectangle with each row reversed. -1 for an invalid handle.
int DrawImage(int x, int y, int handle, bool transparent, bool mirrored);

// Size of a valid handle's picture; false otherwise.
bool ImageSize(int handle, int* width, int* height);

// Forgets every image; older handles then draw nothing.
void ReleaseImages();

}  // namespace core
