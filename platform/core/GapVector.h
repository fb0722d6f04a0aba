#pragma once
// TGapVector: a vector with a movable gap of erased slots, the item store of
// the native list box and of TUniList's records. Collapsing outline
// branches deletes items one by one, each run next to or a little before
// the last; erasing each from a plain vector
// would move the whole tail every time (quadratic), while moving the gap
// costs only the distance between two deletes. Any other change closes the
// gap first, so inserts and appends behave as in a plain vector.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

template <class T>
class TGapVector {
public:
  std::size_t size() const { return FSlots.size() - FGapCount; }
  T& operator[](std::size_t I) { return FSlots[Slot(I)]; }
  const T& operator[](std::size_t I) const { return FSlots[Slot(I)]; }

  void Erase(std::size_t I) {
    if (FGapCount == 0)
      FGapStart = I;
    else
      MoveGapTo(I);
    // The erased value is dropped now (its memory, a string's text); only
    // the slot waits for the gap to close.
    FSlots[FGapStart + FGapCount] = T{};
    ++FGapCount;
  }
  void Insert(std::size_t I, T Value) {
    std::vector<T>& Values = Compact();
    if (I == Values.size())
      Values.push_back(std::move(Value)); // the common case, adding at the end, without insert's shuffle
    else
      Values.insert(Values.begin() + static_cast<std::ptrdiff_t>(I), std::move(Value));
  }
  void clear() {
    FSlots.clear();
    FGapStart = FGapCount = 0;
  }
  void resize(std::size_t N, const T& Value = T{}) { Compact().resize(N, Value); }
  // The values without a gap, for changes that need the whole sequence.
  std::vector<T>& Compact() {
    if (FGapCount > 0) {
      const auto Begin = FSlots.begin() + static_cast<std::ptrdiff_t>(FGapStart);
      FSlots.erase(Begin, Begin + static_cast<std::ptrdiff_t>(FGapCount));
      FGapStart = FGapCount = 0;
    }
    return FSlots;
  }

private:
  std::size_t Slot(std::size_t I) const { return I < FGapStart ? I : I + FGapCount; }
  // Makes logical index I the first value after the gap.
  void MoveGapTo(std::size_t I) {
    const auto At = [this](std::size_t S) { return FSlots.begin() + static_cast<std::ptrdiff_t>(S); };
    if (I < FGapStart)
      std::move_backward(At(I), At(FGapStart), At(FGapStart + FGapCount));
    else if (I > FGapStart)
      std::move(At(FGapStart + FGapCount), At(I + FGapCount), At(FGapStart));
    FGapStart = I;
  }

  std::vector<T> FSlots;
  // Erased slots: [FGapStart, FGapStart + FGapCount).
  std::size_t FGapStart = 0;
  std::size_t FGapCount = 0;
};

} // namespace platform
