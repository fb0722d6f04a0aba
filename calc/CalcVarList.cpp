#include "calc/CalcVarList.h"

#include "calc/Evaluator.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace calc {

// One allocation holds the value and a private, zero-terminated copy of the
// name, which follows the header in memory.
struct TCalcVarList::TCalcVar {
  double Value;
  uint32_t Hash;
  uint32_t Len;

  const char* Name() const { return reinterpret_cast<const char*>(this + 1); }

  static TCalcVar* Create(std::string_view Name, double Value, uint32_t Hash) {
    void* Memory = ::operator new(sizeof(TCalcVar) + Name.size() + 1);
    auto* Var = new (Memory) TCalcVar{Value, Hash, static_cast<uint32_t>(Name.size())};
    char* Text = reinterpret_cast<char*>(Var + 1);
    std::memcpy(Text, Name.data(), Name.size());
    Text[Name.size()] = '\0';
    return Var;
  }

  static void Destroy(TCalcVar* Var) {
    Var->~TCalcVar();
    ::operator delete(Var);
  }
};

namespace {

// FNV-1a: names are short, and this is cheap and spreads them well enough.
uint32_t HashOf(std::string_view Name) {
  uint32_t H = 2166136261u;
  for (const char C : Name) H = (H ^ static_cast<unsigned char>(C)) * 16777619u;
  return H;
}

} // namespace

TCalcVarList::~TCalcVarList() { Clear(); }

bool TCalcVarList::Matches(const TCalcVar* Var, uint32_t Hash, std::string_view Name) const {
  return Var->Hash == Hash && Var->Len == Name.size() && std::memcmp(Var->Name(), Name.data(), Name.size()) == 0;
}

int TCalcVarList::IndexOf(std::string_view Name) const {
  if (FSlots.empty()) return -1;
  const uint32_t Hash = HashOf(Name);
  const size_t Mask = FSlots.size() - 1;
  for (size_t I = Hash & Mask; FSlots[I] != EmptySlot; I = (I + 1) & Mask)
    if (Matches(FItems[FSlots[I]], Hash, Name)) return FSlots[I];
  return -1;
}

double TCalcVarList::ValueAt(int Index) const { return FItems[static_cast<size_t>(Index)]->Value; }

void TCalcVarList::SetValueAt(int Index, double Value) { FItems[static_cast<size_t>(Index)]->Value = Value; }

std::string_view TCalcVarList::NameAt(int Index) const {
  const TCalcVar* Var = FItems[static_cast<size_t>(Index)];
  return {Var->Name(), Var->Len};
}

void TCalcVarList::Add(std::string_view Name, double Value) {
  if (Count() >= MaxCount)
    throw ECalculate("Too many variables: a calculator holds at most " + std::to_string(MaxCount) + ".");
  // Make room first, so that a failed allocation leaves the list as it was.
  // The room doubles, so filling the list stays linear overall.
  if (FItems.size() == FItems.capacity()) FItems.reserve(std::max<size_t>(16, FItems.capacity() * 2));
  if ((FItems.size() + 1) * 2 > FSlots.size()) Rehash(FSlots.empty() ? 16 : FSlots.size() * 2);
  FItems.push_back(TCalcVar::Create(Name, Value, HashOf(Name)));
  Insert(static_cast<uint16_t>(FItems.size() - 1));
}

void TCalcVarList::Clear() {
  for (TCalcVar* Var : FItems) TCalcVar::Destroy(Var);
  FItems.clear();
  FSlots.clear();
}

// The table stays at most half full, so probe runs stay short.
void TCalcVarList::Rehash(size_t SlotCount) {
  std::vector<uint16_t> Slots(SlotCount, EmptySlot);
  FSlots.swap(Slots);
  for (size_t I = 0; I < FItems.size(); ++I) Insert(static_cast<uint16_t>(I));
}

void TCalcVarList::Insert(uint16_t Index) {
  const size_t Mask = FSlots.size() - 1;
  size_t I = FItems[Index]->Hash & Mask;
  while (FSlots[I] != EmptySlot) I = (I + 1) & Mask;
  FSlots[I] = Index;
}

} // namespace calc
