#pragma once
// TUniformColumn: one value per item of a sequence kept beside it, stored
// as a single value while every item has the same one, and one per item
// only once they differ. The native list box keeps its items' heights and
// data this way: most lists never give two items different ones, and a
// long list then carries only its texts.

#include "platform/core/GapVector.h"

#include <cstddef>
#include <vector>

namespace platform {

template <class T>
class TUniformColumn {
public:
  std::size_t size() const { return FSize; }
  const T& operator[](std::size_t I) const { return Split() ? FValues[I] : FUniform; }

  void Set(std::size_t I, const T& Value) {
    if (!Split()) {
      if (Value == FUniform) return;
      // The only item: its value is the uniform one.
      if (FSize == 1) {
        FUniform = Value;
        return;
      }
      SplitUp();
    }
    FValues[I] = Value;
  }
  // N values at I, each Value.
  void Insert(std::size_t I, std::size_t N, const T& Value) {
    if (N == 0) return;
    if (FSize == 0) {
      FUniform = Value;
      FSize = N;
      return;
    }
    if (!Split()) {
      if (Value == FUniform) {
        FSize += N;
        return;
      }
      SplitUp();
    }
    std::vector<T>& All = FValues.Compact();
    All.insert(All.begin() + static_cast<std::ptrdiff_t>(I), N, Value);
    FSize += N;
  }
  void Erase(std::size_t I) {
    if (Split()) FValues.Erase(I);
    if (--FSize == 0) clear();
  }
  void clear() {
    FValues.clear();
    FSize = 0;
  }
  // New values are Value, surplus ones dropped from the end.
  void resize(std::size_t N, const T& Value) {
    if (N > FSize) return Insert(FSize, N - FSize, Value);
    if (N == 0) return clear();
    if (Split()) FValues.resize(N);
    FSize = N;
  }

private:
  bool Split() const { return FValues.size() > 0; }
  void SplitUp() { FValues.resize(FSize, FUniform); }

  // Empty while every value is FUniform; else one per item.
  TGapVector<T> FValues;
  T FUniform{};
  std::size_t FSize = 0;
};

} // namespace platform
