#pragma once
// TGapVector: a vector with a movable gap of free slots: the item store of
// the native list box and of TUniList's records, and the text and line
// index of the native edit.
//
// Erase leaves its slot in the gap: collapsing outline branches deletes
// items one by one, each run next to or a little before the last; erasing
// each from a plain vector would move the whole tail every time
// (quadratic), while moving the gap costs only the distance between two
// deletes. Insert of one value closes the gap first, so a list's adds
// behave as in a plain vector, without free slots kept.
//
// Replace writes a run of values into the gap where it stands: typing in
// the middle of a long text moves the gap to the caret once and then only
// fills it. A full gap grows in proportion to the size, so a long run of
// inserts costs amortised constant time per value. Parts reads a range
// without closing the gap, as the pieces before and after it.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace platform {

template <class T>
class TGapVector {
public:
  // A range in the order of the values: First, then Second.
  struct TParts {
    std::span<const T> First;
    std::span<const T> Second;
  };

  std::size_t size() const { return FSlots.size() - FGapCount; }
  T& operator[](std::size_t I) { return FSlots[Slot(I)]; }
  const T& operator[](std::size_t I) const { return FSlots[Slot(I)]; }

  void Erase(std::size_t I) {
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
  // Removed values from I on become the Count values at Values.
  void Replace(std::size_t I, std::size_t Removed, const T* Values, std::size_t Count) {
    MoveGapTo(I);
    const auto After = FSlots.begin() + static_cast<std::ptrdiff_t>(FGapStart + FGapCount);
    std::fill(After, After + static_cast<std::ptrdiff_t>(Removed), T{});
    FGapCount += Removed;
    if (Count > FGapCount) Widen(Count);
    std::copy(Values, Values + Count, FSlots.begin() + static_cast<std::ptrdiff_t>(FGapStart));
    FGapStart += Count;
    FGapCount -= Count;
  }
  // Count values from I on.
  TParts Parts(std::size_t I, std::size_t Count) const {
    const T* Slots = FSlots.data();
    const std::size_t End = I + Count;
    if (End <= FGapStart) return {{Slots + I, Count}, {}};
    if (I >= FGapStart) return {{Slots + I + FGapCount, Count}, {}};
    return {{Slots + I, FGapStart - I}, {Slots + FGapStart + FGapCount, End - FGapStart}};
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
    // An empty gap stands anywhere.
    if (FGapCount > 0 && I < FGapStart)
      std::move_backward(At(I), At(FGapStart), At(FGapStart + FGapCount));
    else if (FGapCount > 0 && I > FGapStart)
      std::move(At(FGapStart + FGapCount), At(I + FGapCount), At(FGapStart));
    FGapStart = I;
  }
  // A gap of Need slots and a sixteenth of the size more, so widening
  // stays rare; each value is moved once, each new slot written once.
  void Widen(std::size_t Need) {
    const std::size_t Room = Need + (size() + Need) / 16 + 16;
    const auto At = [this](std::size_t S) {
      return std::make_move_iterator(FSlots.begin() + static_cast<std::ptrdiff_t>(S));
    };
    std::vector<T> Fresh;
    Fresh.reserve(size() + Room);
    Fresh.insert(Fresh.end(), At(0), At(FGapStart));
    Fresh.resize(FGapStart + Room);
    Fresh.insert(Fresh.end(), At(FGapStart + FGapCount), At(FSlots.size()));
    FSlots.swap(Fresh);
    FGapCount = Room;
  }

  std::vector<T> FSlots;
  // Free slots: [FGapStart, FGapStart + FGapCount).
  std::size_t FGapStart = 0;
  std::size_t FGapCount = 0;
};

} // namespace platform
