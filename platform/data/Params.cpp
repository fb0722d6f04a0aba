/*
 * Finds parameters by a linear search and appends a null one on a miss; the unique_ptr items keep
 * returned references valid while the list grows.
 */
#include "platform/data/Params.h"

#include "platform/core/SysUtils.h"

namespace platform {

TParam* TParams::FindParam(std::string_view Name) const {
  for (const auto& P : FItems)
    if (SameText(P->Name(), Name)) return P.get();
  return nullptr;
}

TParam& TParams::ParamByName(std::string_view Name) {
  if (TParam* P = FindParam(Name)) return *P;
  FItems.push_back(std::make_unique<TParam>(std::string(Name)));
  return *FItems.back();
}

} // namespace platform
