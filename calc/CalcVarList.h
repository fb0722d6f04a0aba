#pragma once
// The variables of a TCalculator: an ordered list (positions are what
// NameOf reports) with a small hash index over it, so a lookup by name
// costs one hash and usually one comparison however many are stored.
// Both grow by doubling, so filling the list is linear. Names are
// compared exactly, case included.

#include <cstdint>
#include <string_view>
#include <vector>

namespace calc {

class TCalcVarList {
public:
  // Positions are 16-bit numbers.
  static constexpr int MaxCount = 32767;

  TCalcVarList() = default;
  ~TCalcVarList();
  TCalcVarList(const TCalcVarList&) = delete;
  TCalcVarList& operator=(const TCalcVarList&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  // The position of Name, or -1.
  int IndexOf(std::string_view Name) const;
  double ValueAt(int Index) const;
  void SetValueAt(int Index, double Value);
  std::string_view NameAt(int Index) const;
  // Appends a new variable; Name must not be stored yet. Raises ECalculate
  // when the list is full, leaving it unchanged.
  void Add(std::string_view Name, double Value);
  void Clear();

private:
  struct TCalcVar;
  static constexpr uint16_t EmptySlot = 0xFFFF;

  std::vector<TCalcVar*> FItems; // owned, in the order they were added
  std::vector<uint16_t> FSlots;  // open addressing over FItems; size a power of two

  bool Matches(const TCalcVar* Var, uint32_t Hash, std::string_view Name) const;
  void Rehash(size_t SlotCount);
  void Insert(uint16_t Index);
};

} // namespace calc
