#pragma once
// The screen: its size, and its picture composed from the top-level
// windows' pixels (the desktop's colour, then the windows from the bottom
// of the stacking order up, the topmost ones last, then a showing caret).
// Capturing paints nothing: run the loop first (PumpMessages) so that what
// is due has been painted.

#include "platform/graphics/BitmapImage.h"
#include "platform/window/WinTypes.h"

#include <memory>
#include <string>

namespace platform {

inline constexpr int DefaultScreenWidth = 1024;
inline constexpr int DefaultScreenHeight = 768;

// Windows keep their places when the screen changes size.
void SetScreenSize(int Width, int Height);
TSize GetScreenSize();

std::unique_ptr<TBitmapImage> CaptureScreen();
// A window's own pixels, frame included, without the windows that overlap
// it; nullptr for a dead window.
std::unique_ptr<TBitmapImage> CaptureWindow(HWND Wnd);
TColor GetScreenPixel(int X, int Y);

// PNG files; raise EInvalidGraphicOperation when the file cannot be
// written and EInvalidOperation for a dead window.
void SaveScreenPNG(const std::string& Path);
void SaveWindowPNG(HWND Wnd, const std::string& Path);

} // namespace platform
