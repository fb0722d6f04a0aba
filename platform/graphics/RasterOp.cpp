// The row mixers behind RowMixer: one loop per common code, and the masks
// for the rest. Each loop is branch-free and free of aliasing (the three
// rows never overlap), so it runs several pixels per instruction.

#include "platform/graphics/RasterOp.h"

namespace platform::detail {
namespace {

using U = std::uint32_t;

// Op is a lambda of (pattern, source, destination) without captures.
template <class TOp>
void Mix(U* __restrict Dest, const U* __restrict Source, const U* __restrict Pattern, int N, const TTernaryMasks&) {
  const TOp Op;
  for (int I = 0; I < N; ++I) Dest[I] = 0xFF000000u | (Op(Pattern[I], Source[I], Dest[I]) & 0xFFFFFFu);
}

// Any code: the union of the minterms its bits select.
void MixByMasks(U* __restrict Dest, const U* __restrict Source, const U* __restrict Pattern, int N,
                const TTernaryMasks& Masks) {
  U M[8];
  for (int I = 0; I < 8; ++I) M[I] = Masks.M[I];
  for (int I = 0; I < N; ++I) {
    const U P = Pattern[I], S = Source[I], D = Dest[I], NP = ~P, NS = ~S, ND = ~D;
    const U R = (M[0] & NP & NS & ND) | (M[1] & NP & NS & D) | (M[2] & NP & S & ND) | (M[3] & NP & S & D) |
                (M[4] & P & NS & ND) | (M[5] & P & NS & D) | (M[6] & P & S & ND) | (M[7] & P & S & D);
    Dest[I] = 0xFF000000u | (R & 0xFFFFFFu);
  }
}

template <auto Op>
constexpr TRowMixer Mixer = Mix<decltype(Op)>;

constexpr auto SrcCopy = [](U, U S, U) { return S; };
constexpr auto SrcAnd = [](U, U S, U D) { return S & D; };
constexpr auto SrcPaint = [](U, U S, U D) { return S | D; };
constexpr auto SrcInvert = [](U, U S, U D) { return S ^ D; };
constexpr auto SrcErase = [](U, U S, U D) { return S & ~D; };
constexpr auto NotSrcCopy = [](U, U S, U) { return ~S; };
constexpr auto MergeCopy = [](U P, U S, U) { return P & S; };
constexpr auto PatCopy = [](U P, U, U) { return P; };
constexpr auto PatInvert = [](U P, U, U D) { return P ^ D; };
constexpr auto DstInvert = [](U, U, U D) { return ~D; };
constexpr auto Blackness = [](U, U, U) { return U(0); };
constexpr auto Whiteness = [](U, U, U) { return U(0xFFFFFF); };

} // namespace

TTernaryMasks::TTernaryMasks(std::uint8_t Code) {
  for (int I = 0; I < 8; ++I) M[I] = ((Code >> I) & 1) ? ~U(0) : U(0);
}

TRowMixer RowMixer(std::uint8_t Code) {
  switch (Code) {
  case 0xCC: return Mixer<SrcCopy>;
  case 0x88: return Mixer<SrcAnd>;
  case 0xEE: return Mixer<SrcPaint>;
  case 0x66: return Mixer<SrcInvert>;
  case 0x44: return Mixer<SrcErase>;
  case 0x33: return Mixer<NotSrcCopy>;
  case 0xC0: return Mixer<MergeCopy>;
  case 0xF0: return Mixer<PatCopy>;
  case 0x5A: return Mixer<PatInvert>;
  case 0x55: return Mixer<DstInvert>;
  case 0x00: return Mixer<Blackness>;
  case 0xFF: return Mixer<Whiteness>;
  default: return MixByMasks;
  }
}

} // namespace platform::detail
