#pragma once
// TSet: a set over an enumeration whose ordinals run from 0 to Count-1.
// Element i is bit i of the raw value, which takes the classic width: one
// byte for up to 8 elements, two up to 16, four up to 32, eight up to 64.
// Elements outside 0..Count-1 are never members: Include ignores them and
// raw bits above Count-1 are dropped.

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace platform {

template <class E, int Count>
class TSet {
  static_assert(std::is_enum_v<E>, "a set is over an enumeration");
  static_assert(Count >= 1 && Count <= 64, "a set holds 1 to 64 elements");

public:
  using TRaw = std::conditional_t<(Count <= 8), std::uint8_t,
                                  std::conditional_t<(Count <= 16), std::uint16_t,
                                                     std::conditional_t<(Count <= 32), std::uint32_t, std::uint64_t>>>;

  constexpr TSet() = default;
  constexpr explicit TSet(TRaw Bits) : FBits(Bits & Mask) {}
  constexpr TSet(std::initializer_list<E> Elements) {
    for (E Element : Elements) Include(Element);
  }

  static constexpr TSet FromRaw(TRaw Bits) { return TSet(Bits); }
  constexpr TRaw Raw() const { return FBits; }

  constexpr bool Contains(E Element) const { return (FBits & Bit(Element)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }

  constexpr TSet& Include(E Element) {
    FBits = static_cast<TRaw>(FBits | Bit(Element));
    return *this;
  }
  constexpr TSet& Exclude(E Element) {
    FBits = static_cast<TRaw>(FBits & ~Bit(Element));
    return *this;
  }

  friend constexpr TSet operator|(TSet L, TSet R) { return TSet(static_cast<TRaw>(L.FBits | R.FBits)); }
  friend constexpr TSet operator&(TSet L, TSet R) { return TSet(static_cast<TRaw>(L.FBits & R.FBits)); }
  friend constexpr TSet operator-(TSet L, TSet R) { return TSet(static_cast<TRaw>(L.FBits & ~R.FBits)); }
  constexpr TSet& operator|=(TSet R) { return *this = *this | R; }
  constexpr TSet& operator&=(TSet R) { return *this = *this & R; }
  constexpr TSet& operator-=(TSet R) { return *this = *this - R; }

  friend constexpr bool operator==(TSet L, TSet R) { return L.FBits == R.FBits; }
  // Subset and superset.
  friend constexpr bool operator<=(TSet L, TSet R) { return (L.FBits & ~R.FBits) == 0; }
  friend constexpr bool operator>=(TSet L, TSet R) { return R <= L; }

private:
  static constexpr TRaw Mask =
      Count == 64 ? static_cast<TRaw>(~TRaw(0)) : static_cast<TRaw>((std::uint64_t(1) << Count) - 1);

  static constexpr TRaw Bit(E Element) {
    auto Ordinal = static_cast<long long>(Element);
    return Ordinal >= 0 && Ordinal < Count ? static_cast<TRaw>(std::uint64_t(1) << Ordinal) : TRaw(0);
  }

  TRaw FBits = 0;
};

} // namespace platform
