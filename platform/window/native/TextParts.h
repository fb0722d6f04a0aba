#pragma once
// A text read in two pieces, one after the other: the edit's text as it
// lies on both sides of its gap, without joining them (joining would copy
// the whole text). Positions count across both pieces. A range that lies
// in one piece is read in place; one that straddles the join is copied
// into a buffer the caller keeps, which costs only the range's length.

#include <string>
#include <string_view>

namespace platform {

class TTextParts {
public:
  TTextParts() = default;
  // A text in one piece, as a test or a single string has it.
  TTextParts(std::string_view Whole) : FFirst(Whole) {}
  TTextParts(std::string_view First, std::string_view Second) : FFirst(First), FSecond(Second) {}

  int Size() const { return static_cast<int>(FFirst.size() + FSecond.size()); }
  char operator[](int Pos) const {
    const auto P = static_cast<std::size_t>(Pos);
    return P < FFirst.size() ? FFirst[P] : FSecond[P - FFirst.size()];
  }
  // The first C at or after From, or -1.
  int Find(char C, int From) const;
  // Count bytes from Start on, in one piece: in place, or copied into Scratch.
  std::string_view Range(int Start, int Count, std::string& Scratch) const;
  std::string Copy(int Start, int Count) const;
  void CopyTo(int Start, int Count, char* Out) const;

private:
  std::string_view FFirst;
  std::string_view FSecond;
};

} // namespace platform
