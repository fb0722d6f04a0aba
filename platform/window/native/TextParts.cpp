/*
 * Searches and copies a text held as two views, turning positions in the whole text into offsets
 * within each piece. Find and Range try the first piece before the second, and Range and Copy
 * leave ranges across the join to CopyTo. Positions and counts are not checked for being negative.
 */
#include "platform/window/native/TextParts.h"

#include <algorithm>
#include <cstring>

namespace platform {

int TTextParts::Find(char C, int From) const {
  const auto F = static_cast<std::size_t>(From);
  const std::size_t N = FFirst.size();
  if (F < N) {
    const std::size_t At = FFirst.find(C, F);
    if (At != std::string_view::npos) return static_cast<int>(At);
  }
  // With pieces "ab" and "cab", Find('a', 1) misses in the first, finds offset 1 in the second and
  // returns 2 + 1 = 3.
  const std::size_t At = FSecond.find(C, F > N ? F - N : 0);
  return At == std::string_view::npos ? -1 : static_cast<int>(N + At);
}

std::string_view TTextParts::Range(int Start, int Count, std::string& Scratch) const {
  const auto S = static_cast<std::size_t>(Start), C = static_cast<std::size_t>(Count);
  const std::size_t N = FFirst.size();
  if (S + C <= N) return FFirst.substr(S, C);
  if (S >= N) return FSecond.substr(S - N, C);
  // The view returned from here points into Scratch, so it lasts only until the caller changes
  // that string.
  Scratch.resize(C);
  CopyTo(Start, Count, Scratch.data());
  return Scratch;
}

std::string TTextParts::Copy(int Start, int Count) const {
  std::string Out(static_cast<std::size_t>(Count), '\0');
  CopyTo(Start, Count, Out.data());
  return Out;
}

void TTextParts::CopyTo(int Start, int Count, char* Out) const {
  const auto S = static_cast<std::size_t>(Start), C = static_cast<std::size_t>(Count);
  const std::size_t N = FFirst.size();
  // What of the range lies in the first piece, then the rest from the second.
  const std::size_t InFirst = S < N ? std::min(C, N - S) : 0;
  if (InFirst > 0) std::memcpy(Out, FFirst.data() + S, InFirst);
  // With 5 bytes in the first piece, Start 3 and Count 4, InFirst is 2 and the other 2 bytes come
  // from offset 0 of the second. The range must end within the text, as memcpy checks nothing.
  if (C > InFirst) std::memcpy(Out + InFirst, FSecond.data() + (S + InFirst - N), C - InFirst);
}

} // namespace platform
