#pragma once
// The toolbar's images at a DPI, from its bitmap: the bitmap's grays and white become
// the system's button colours, as the toolbar shows them, and each pixel is scaled to
// the DPI as it is, without smoothing, so that at 200% it is a square of four.
#include <windows.h>
#include <commctrl.h>

namespace tavrin {

// The images of bitmap id, each image pixels large at 96 DPI, as an image list for dpi
// whose button-face colour is transparent; nullptr when the bitmap cannot be loaded.
HIMAGELIST LoadToolBarImages(UINT id, SIZE image, UINT dpi);

}  // namespace tavrin
