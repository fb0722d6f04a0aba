#pragma once
// The palette's 24 by 24 pictures: a class's own from the bitmap resources
// (the package registers one per class under its name in capitals), else
// one drawn here for the platform's standard controls, else a plain box
// with the class's initials, so that every class has a picture.

#include "platform/core/ClassInfo.h"
#include "platform/graphics/Bitmap.h"

#include <memory>

namespace designer {

inline constexpr int PaletteIconSize = 24;

std::unique_ptr<platform::TBitmap> PaletteIcon(const platform::TClassInfo& Class);

} // namespace designer
