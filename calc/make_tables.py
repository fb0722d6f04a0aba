#!/usr/bin/env python3
"""Writes calc/ExtendedLookup.h, the lookup tables of ExtendedMath.cpp.

Every value is computed with Python's decimal module at 60 digits (about
200 bits: its own ln and exp, a series for atan), then cut into long double
and double parts. Run it from
the top of the tree:
  python3 calc/make_tables.py | clang-format --assume-filename=calc/ExtendedLookup.h > calc/ExtendedLookup.h
"""

from decimal import Decimal as D, getcontext

getcontext().prec = 60

MANTISSA = 64
DOUBLE = 53


def exponent_of(v):
    """The k with 2^k <= |v| < 2^(k+1)."""
    v = abs(v)
    k = 0
    while v >= 2:
        v /= 2
        k += 1
    while v < 1:
        v *= 2
        k -= 1
    return k


def nearest(v, lsb=None, bits=MANTISSA):
    """v rounded to bits significant bits (or to a multiple of 2^lsb when
    that is coarser), as (integer mantissa, power of two)."""
    if v == 0:
        return 0, 0
    shift = exponent_of(v) - (bits - 1)
    if lsb is not None and lsb > shift:
        shift = lsb
    scaled = v / (D(2) ** shift) if shift >= 0 else v * (D(2) ** -shift)
    return int(scaled.to_integral_value()), shift


def value_of(part):
    m, k = part
    return D(m) * (D(2) ** k) if k >= 0 else D(m) / (D(2) ** -k)


def literal(part):
    m, k = part
    if m == 0:
        return "0.0L"
    sign = "-" if m < 0 else ""
    m = abs(m)
    # Normalised to 16 hex digits, as the hand-written constants are.
    while m < 1 << (MANTISSA - 1):
        m <<= 1
        k -= 1
    return f"{sign}0x{m:016X}p{k}L"


def split(v, lsb=None, hi_bits=MANTISSA):
    """A first part and, as a double, what it leaves."""
    hi = nearest(v, lsb, hi_bits)
    lo = nearest(v - value_of(hi), None, DOUBLE)
    return hi, lo


def ln(v):
    return v.ln()


def exp(v):
    return v.exp()


def atan_series(t):
    term, total, k = t, D(0), 0
    while abs(term) > D(10) ** -70:
        total += term / (2 * k + 1) * (1 if k % 2 == 0 else -1)
        term *= t * t
        k += 1
    return total


def atan(v):
    # atan v = 2 atan(v / (1 + sqrt(1 + v^2))), halving until the series is quick.
    halved = v / (1 + (1 + v * v).sqrt())
    return 2 * atan_series(halved)


LN2_HI = D(0xB17217F7D1CF0000) / D(2) ** 64  # 48 bits


def ln_table():
    # 1/c for c = 1 + j/128 kept to 11 bits, so that a double's mantissa
    # times it is exact in long double; ln c as a double that is a multiple
    # of 2^-53, so that adding it to e ln 2 (48-bit ln 2) is exact, and what
    # it leaves. The last row, c = 2, holds ln 2 in the same two parts as
    # e ln 2 does, so that for x just below 1 the two cancel exactly.
    rows = []
    for j in range(129):
        if j == 128:
            inv = D(1) / 2
        else:
            c = 1 + D(j) / 128
            k = exponent_of(1 / c) - 10
            inv = (D(1) / c / D(2) ** k).to_integral_value() * D(2) ** k
        log_c = -ln(inv)
        if j == 128:
            hi, lo = nearest(LN2_HI, None, DOUBLE), nearest(log_c - LN2_HI, None, DOUBLE)
        else:
            hi, lo = split(log_c, -53, DOUBLE)
        rows.append((inv, hi, lo))
    return rows


def exp_table():
    rows = []
    for j in range(128):
        v = exp(ln(D(2)) * j / 128)
        hi = nearest(v)
        rel = (v - value_of(hi)) / value_of(hi)
        rows.append((literal(hi), double_literal(value_of(nearest(rel, None, DOUBLE)))))
    return rows


def atan_table():
    # atan(j/64) and pi/2 - atan(j/64), each as a long double and what it
    # leaves as a double.
    rows = []
    half_pi = 2 * atan(D(1))
    for j in range(65):
        a = atan(D(j) / 64)
        rows.append(split(a) + split(half_pi - a))
    return rows


def atan_series_table():
    # The Taylor terms of atan at c = j/64: atan(c + d) = atan c + a1 d +
    # a2 d^2 + ..., from the series of atan' = 1/(1 + x^2) at c, whose terms
    # b follow (1 + c^2) b_k = -(2c b_(k-1) + b_(k-2)); a_(k+1) = b_k / (k + 1).
    rows = []
    for j in range(65):
        c = D(j) / 64
        q = 1 + c * c
        b = [1 / q]
        b.append(-(2 * c * b[0]) / q)
        while len(b) < 10:
            b.append(-(2 * c * b[-1] + b[-2]) / q)
        a = [b[k] / (k + 1) for k in range(10)]  # a1 .. a10
        rows.append((a[0], a[1], a[2:]))
    return rows


def double_literal(v):
    """v, which a double holds exactly, as a hexadecimal double literal."""
    if v == 0:
        return "0.0"
    m, k = nearest(v, None, DOUBLE)
    sign = "-" if m < 0 else ""
    m = abs(m)
    while m % 2 == 0:
        m //= 2
        k += 1
    return f"{sign}0x{m:X}p{k}"


def d(part):
    return double_literal(value_of(part))


def main():
    out = []
    out.append("#pragma once")
    out.append("// Lookup tables of ExtendedMath.cpp, written by calc/make_tables.py (which")
    out.append("// says how each is computed and cut). Do not edit by hand.")
    out.append("")
    out.append("namespace calc {")
    out.append("")
    out.append("// ln 2 in two parts; the first has 48 bits, so any exponent times it is exact.")
    out.append(f"inline constexpr double Ln2Hi = {d(nearest(LN2_HI, None, DOUBLE))};")
    out.append(f"inline constexpr double Ln2Lo = {d(nearest(ln(D(2)) - LN2_HI, None, DOUBLE))};")
    out.append("")
    out.append("// ln c for c near 1 + j/128: 1/c in 11 bits, then ln c as a multiple of")
    out.append("// 2^-53 and what it leaves.")
    out.append("struct TLnEntry {")
    out.append("  double InvC, LogHi, LogLo;")
    out.append("};")
    out.append("inline constexpr TLnEntry LnTable[129] = {")
    for inv, hi, lo in ln_table():
        out.append(f"    {{{double_literal(inv)}, {d(hi)}, {d(lo)}}},")
    out.append("};")
    out.append("")
    # ln 2 / 128 in two parts, the first of 42 bits, so that any multiple
    # of it up to 2^22 is exact.
    step = ln(D(2)) / 128
    hi = nearest(step, exponent_of(step) - 41)
    lo = nearest(step - value_of(hi), None, DOUBLE)
    out.append("// ln 2 / 128 in two parts; the first has 42 bits, so k times it is exact for")
    out.append("// |k| < 2^22.")
    out.append(f"inline constexpr double Ln2By128Hi = {d(hi)};")
    out.append(f"inline constexpr double Ln2By128Lo = {d(lo)};")
    short = nearest(step, exponent_of(step) - 30)
    rest = nearest(step - value_of(short), None, DOUBLE)
    out.append("// The same for a double: the first part has 31 bits.")
    out.append(f"inline constexpr double Ln2By128Short = {d(short)};")
    out.append(f"inline constexpr double Ln2By128Rest = {d(rest)};")
    out.append(f"inline constexpr double Log2EBy128 = {d(nearest(128 / ln(D(2)), None, DOUBLE))};")
    out.append("")
    out.append("// 2^(j/128) as the nearest long double and its relative error.")
    out.append("struct TExpEntry {")
    out.append("  long double Hi;")
    out.append("  double Rel;")
    out.append("};")
    out.append("inline constexpr TExpEntry ExpTable[128] = {")
    for hi, rel in exp_table():
        out.append(f"    {{{hi}, {rel}}},")
    out.append("};")
    out.append("")
    out.append("// atan(j/64) and pi/2 - atan(j/64) for j = 0 to 64, each as a nearest long")
    out.append("// double and what it leaves.")
    out.append("struct TAtanEntry {")
    out.append("  long double Hi, CoHi;")
    out.append("  double Lo, CoLo;")
    out.append("};")
    out.append("inline constexpr TAtanEntry AtanTable[65] = {")
    for hi, lo, cohi, colo in atan_table():
        out.append(f"    {{{literal(hi)}, {literal(cohi)}, {d(lo)}, {d(colo)}}},")
    out.append("};")
    out.append("")
    out.append("// atan(c + d) = atan c + d (D1 + d D2) + d^3 (Rest[0] + Rest[1] d + ...) for")
    out.append("// c = j/64: the Taylor terms up to d^10, the first two as long doubles.")
    out.append("struct TAtanSeries {")
    out.append("  long double D1, D2;")
    out.append("  double Rest[8];")
    out.append("};")
    out.append("inline constexpr TAtanSeries AtanSeries[65] = {")
    for a1, a2, rest in atan_series_table():
        terms = ", ".join(d(nearest(v, None, DOUBLE)) for v in rest)
        out.append(f"    {{{literal(nearest(a1))}, {literal(nearest(a2))}, {{{terms}}}}},")
    out.append("};")
    out.append("")
    out.append("} // namespace calc")
    print("\n".join(out))


if __name__ == "__main__":
    main()
