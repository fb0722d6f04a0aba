/*
 * Builds the type info of TFontName once: a string kind under its own name.
 */
#include "platform/graphics/FontName.h"

#include "platform/core/TypeInfoOf.h"

namespace platform {

const TTypeInfo& TypeInfoTraits<TFontName>::Get() {
  static const TTypeInfo Info = [] {
    TTypeInfo I;
    I.Kind = tkLString;
    I.Name = "TFontName";
    return I;
  }();
  return Info;
}

} // namespace platform
