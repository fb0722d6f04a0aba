#!/usr/bin/env python3
"""Writes calc/ExtendedLookup.h, the lookup tables of ExtendedMath.cpp.

Every value is computed with Python's decimal module at 60 digits (about
200 bits) from plain series, then cut into long double parts. Run it from
the top of the tree: python3 calc/make_tables.py > calc/ExtendedLookup.h
"""

from decimal import Decimal as D, getcontext

getcontext().prec = 60

MANTISSA = 64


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


def nearest(v, lsb=None):
    """v rounded to 64 significant bits (or to a multiple of 2^lsb when that
    is coarser), as (integer mantissa, power of two)."""
    if v == 0:
        return 0, 0
    shift = exponent_of(v) - (MANTISSA - 1)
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


def split(v, lsb=None):
    hi = nearest(v, lsb)
    lo = nearest(v - value_of(hi))
    return hi, lo


def ln(v):
    return v.ln()


def exp(v):
    return v.exp()


def pi():
    # Machin: pi = 16 atan(1/5) - 4 atan(1/239).
    return 16 * atan_series(D(1) / 5) - 4 * atan_series(D(1) / 239)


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


def sin_cos(v):
    s, c, term, k = D(0), D(0), D(1), 0
    while k < 80:
        if k % 4 == 0:
            c += term
        elif k % 4 == 1:
            s += term
        elif k % 4 == 2:
            c -= term
        else:
            s -= term
        k += 1
        term = term * v / k
    return s, c


def ln_table():
    # 1/c for c = 1 + j/128 kept to 11 bits, so that a double's mantissa
    # times it is exact in long double; ln c with its first part a multiple
    # of 2^-54, so that adding it to e ln 2 (48-bit ln 2) is exact.
    rows = []
    ln2_hi = D(0xB17217F7D1CF0000) / D(2) ** 64
    ln2 = ln(D(2))
    for j in range(129):
        if j == 128:
            inv = D(1) / 2
            hi = ln2_hi
            lo = nearest(ln2 - ln2_hi)
            rows.append((inv, literal(nearest(hi)), literal(lo)))
            continue
        c = 1 + D(j) / 128
        inv_m, inv_k = nearest(1 / c, None)
        # Keep 11 significant bits of 1/c.
        inv_k_11 = exponent_of(1 / c) - 10
        inv = (D(1) / c / D(2) ** inv_k_11).to_integral_value() * D(2) ** inv_k_11
        log_c = -ln(inv)
        hi, lo = split(log_c, -54)
        rows.append((inv, literal(hi), literal(lo)))
    return rows


def exp_table():
    rows = []
    for j in range(128):
        v = exp(ln(D(2)) * j / 128)
        hi = nearest(v)
        rel = (v - value_of(hi)) / value_of(hi)
        rows.append((literal(hi), literal(nearest(rel))))
    return rows


def trig_table():
    # sin and cos of j pi/128 for j = 0 to 64.
    rows = []
    p = pi()
    for j in range(65):
        s, c = sin_cos(p * j / 128)
        rows.append(split(s) + split(c))
    return rows


def atan_table():
    rows = []
    for j in range(65):
        rows.append(split(atan(D(j) / 64)))
    return rows


def double_literal(v):
    # The 11-bit reciprocals are exact in a double; print them exactly.
    m, k = nearest(v)
    while m % 2 == 0 and m:
        m //= 2
        k += 1
    return f"0x{m:X}p{k}"


def main():
    out = []
    out.append("#pragma once")
    out.append("// Lookup tables of ExtendedMath.cpp, written by calc/make_tables.py (which")
    out.append("// says how each is computed and cut). Do not edit by hand.")
    out.append("")
    out.append("namespace calc {")
    out.append("")
    out.append("// ln c for c near 1 + j/128: 1/c in 11 bits (exact in a double), then ln c")
    out.append("// as a part that is a multiple of 2^-54 and what it leaves.")
    out.append("struct TLnEntry {")
    out.append("  double InvC;")
    out.append("  long double LogHi, LogLo;")
    out.append("};")
    out.append("inline constexpr TLnEntry LnTable[129] = {")
    for inv, hi, lo in ln_table():
        out.append(f"    {{{double_literal(inv)}, {hi}, {lo}}},")
    out.append("};")
    out.append("")
    # ln 2 / 128 in two parts, the first of 42 bits, so that any multiple
    # of it up to 2^22 is exact.
    step = ln(D(2)) / 128
    hi = nearest(step, exponent_of(step) - 41)
    lo = nearest(step - value_of(hi))
    out.append("// ln 2 / 128 in two parts; the first has 42 bits, so k times it is exact for")
    out.append("// |k| < 2^22.")
    out.append(f"inline constexpr long double Ln2By128Hi = {literal(hi)};")
    out.append(f"inline constexpr long double Ln2By128Lo = {literal(lo)};")
    out.append(f"inline constexpr long double Log2EBy128 = {literal(nearest(128 / ln(D(2))))};")
    out.append("")
    out.append("// 2^(j/128) as the nearest long double and its relative error.")
    out.append("struct TExpEntry {")
    out.append("  long double Hi, Rel;")
    out.append("};")
    out.append("inline constexpr TExpEntry ExpTable[128] = {")
    for hi, rel in exp_table():
        out.append(f"    {{{hi}, {rel}}},")
    out.append("};")
    out.append("")
    out.append("// sin and cos of j pi/128 for j = 0 to 64, each as a nearest value and")
    out.append("// what it leaves.")
    out.append("struct TTrigEntry {")
    out.append("  long double SinHi, SinLo, CosHi, CosLo;")
    out.append("};")
    out.append("inline constexpr TTrigEntry TrigTable[65] = {")
    for sh, sl, ch, cl in trig_table():
        out.append(f"    {{{literal(sh)}, {literal(sl)}, {literal(ch)}, {literal(cl)}}},")
    out.append("};")
    out.append("")
    out.append("// atan(j/64) for j = 0 to 64, as a nearest value and what it leaves.")
    out.append("struct TAtanEntry64 {")
    out.append("  long double Hi, Lo;")
    out.append("};")
    out.append("inline constexpr TAtanEntry64 Atan64Table[65] = {")
    for hi, lo in atan_table():
        out.append(f"    {{{literal(hi)}, {literal(lo)}}},")
    out.append("};")
    out.append("")
    out.append("} // namespace calc")
    print("\n".join(out))


if __name__ == "__main__":
    main()
