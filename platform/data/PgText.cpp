/*
 * Translates between field values and the text PostgreSQL reads and writes, and rewrites a
 * select's named parameters. The mapping from type oid to field type steers both directions: it
 * picks the conversion when a column's text becomes a value and the text form when a value is
 * bound, so a change to it alters reading and writing together. Text that will not convert is kept
 * as a string and bound again unchanged. Nothing here keeps state between calls or talks to the
 * server.
 */
#include "platform/data/PgText.h"

#include "platform/core/DateTime.h"
#include "platform/core/SysUtils.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform::Pg {
namespace {

// Type oids of the server's built-in types (pg_type.h).
enum : unsigned {
  oidBool = 16,
  oidBytea = 17,
  oidInt8 = 20,
  oidInt2 = 21,
  oidInt4 = 23,
  oidOid = 26,
  oidFloat4 = 700,
  oidFloat8 = 701,
  oidNumeric = 1700,
  oidDate = 1082,
  oidTime = 1083,
  oidTimestamp = 1114,
  oidTimestampTz = 1184,
};

int HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

// "YYYY-MM-DD", "HH:MM:SS[.fff]" or both, as the ISO date style writes
// them; a zone suffix is dropped. False for anything else (infinity, BC).
bool ParseDateTime(const std::string& Text, unsigned TypeOid, double& Value) {
  std::string S = Text;
  // In "2024-03-05 14:07:09.25" the time starts at 11 and its whole seconds end at 19; a time
  // alone ends at 8.
  std::size_t TimeAt = TypeOid == oidTime ? 0 : 11;
  if (TypeOid != oidDate && TypeOid != oidTime && S.size() < 19) return false;
  double Fraction = 0;
  if (TypeOid != oidDate) {
    std::size_t End = TimeAt + 8;
    if (S.size() < End) return false;
    if (S.size() > End && S[End] == '.') {
      std::size_t F = End + 1;
      double Scale = 0.1;
      for (; F < S.size() && std::isdigit(static_cast<unsigned char>(S[F])); ++F, Scale /= 10)
        Fraction += (S[F] - '0') * Scale;
    }
    // The fraction and whatever follows it are cut off, so the conversions below see whole seconds
    // only; the fraction is added to their result afterwards.
    S.resize(End);
  }
  TDateTime Result;
  const bool Ok = TypeOid == oidDate   ? TryStrToDate(S, Result)
                  : TypeOid == oidTime ? TryStrToTime(S, Result)
                                       : TryStrToDateTime(S, Result);
  if (!Ok) return false;
  const double Day = Fraction / 86400.0;
  // Below zero the time of day counts away from zero, so a later time there is a smaller number:
  // half a second after -1.25 is slightly less than -1.25.
  Value = static_cast<double>(Result) + (static_cast<double>(Result) < 0 ? -Day : Day);
  return true;
}

// The text carries milliseconds and no zone. For a timestamptz the server then assumes the
// session's time zone, which is also the zone its own output is written in.
std::string DateTimeText(double Value, unsigned TypeOid) {
  std::uint16_t Y, M, D, H, N, S, Ms;
  DecodeDateTime(Value, Y, M, D, H, N, S, Ms);
  char Buffer[64];
  if (TypeOid == oidDate)
    std::snprintf(Buffer, sizeof Buffer, "%04u-%02u-%02u", Y, M, D);
  else if (TypeOid == oidTime)
    std::snprintf(Buffer, sizeof Buffer, "%02u:%02u:%02u.%03u", H, N, S, Ms);
  else
    std::snprintf(Buffer, sizeof Buffer, "%04u-%02u-%02u %02u:%02u:%02u.%03u", Y, M, D, H, N, S, Ms);
  return Buffer;
}

} // namespace

TFieldType FieldTypeOf(unsigned TypeOid) {
  switch (TypeOid) {
  case oidBool: return ftBoolean;
  case oidBytea: return ftBlob;
  case oidInt2:
  case oidInt4:
  case oidInt8:
  case oidOid: return ftInteger;
  case oidFloat4:
  case oidFloat8:
  case oidNumeric: return ftFloat;
  case oidDate:
  case oidTime:
  case oidTimestamp:
  case oidTimestampTz: return ftDateTime;
  default: return ftString; // text, varchar, uuid, json... read as their text
  }
}

// A conversion that fails breaks out to the last line: the timestamp "infinity" comes back as that
// string. Null has no text, so the caller must test for it first, as ReadRow does.
TDataValue ValueOf(const std::string& Text, unsigned TypeOid) {
  switch (FieldTypeOf(TypeOid)) {
  case ftBoolean: return TDataValue{std::int64_t{Text == "t" ? 1 : 0}};
  case ftInteger: {
    std::int64_t I = 0;
    if (TryStrToInt64(Text, I)) return TDataValue{I};
    break;
  }
  case ftFloat: {
    double F = 0;
    if (TryStrToFloat(Text, F)) return TDataValue{F};
    break;
  }
  case ftDateTime: {
    double D = 0;
    if (ParseDateTime(Text, TypeOid, D)) return TDataValue{D};
    break;
  }
  case ftBlob:
    if (Text.size() >= 2 && Text[0] == '\\' && Text[1] == 'x') {
      std::string Bytes;
      Bytes.reserve((Text.size() - 2) / 2);
      // Two digits make one byte: "\x4142" gives 4 * 16 + 1 = 65 and then 66, the bytes "AB".
      for (std::size_t I = 2; I + 1 < Text.size(); I += 2)
        Bytes += static_cast<char>(HexDigit(Text[I]) * 16 + HexDigit(Text[I + 1]));
      return TDataValue{std::move(Bytes)};
    }
    break;
  default: break;
  }
  return TDataValue{Text};
}

TParam ParamOf(const TDataValue& Value, unsigned TypeOid) {
  if (IsNullValue(Value)) return {};
  const TFieldType Type = FieldTypeOf(TypeOid);
  if (auto* I = std::get_if<std::int64_t>(&Value)) {
    if (Type == ftBoolean) return {*I ? "true" : "false", false};
    return {std::to_string(*I), false};
  }
  if (auto* D = std::get_if<double>(&Value)) {
    if (Type == ftDateTime && std::isfinite(*D)) return {DateTimeText(*D, TypeOid), false};
    // A whole number goes out as plain digits, because the shortest form of 100000.0 is "1e+05",
    // which an integer column refuses. The bound keeps the cast within 64 bits; 2.5 falls through
    // and is left to the server to judge.
    if (Type == ftInteger && *D == std::floor(*D) && std::fabs(*D) < 1e18)
      return {std::to_string(static_cast<std::int64_t>(*D)), false};
    // The shortest text that reads back as the same double: 0.1 stays
    // "0.1" in a numeric column.
    char Buffer[40];
    // The longest shortest form of a double has 24 characters, so the buffer cannot run out and
    // the error code needs no test.
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, *D).ptr;
    return {std::string(Buffer, End), false};
  }
  // The flag is set only for a bytea, whose string is passed as it stands and not rewritten in the
  // "\x" form.
  return {std::get<std::string>(Value), Type == ftBlob};
}

std::string NumberParams(const std::string& Sql, std::vector<std::string>& Names) {
  std::string Out;
  const std::size_t N = Sql.size();
  auto IsName = [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; };
  for (std::size_t I = 0; I < N;) {
    const char C = Sql[I];
    std::size_t End = I + 1;
    if (C == '\'' || C == '"') { // a literal or a quoted name; doubled quotes inside
      while (End < N && !(Sql[End] == C && (End + 1 >= N || Sql[End + 1] != C))) End += Sql[End] == C ? 2 : 1;
      // End stood on the closing quote; an unclosed one runs to the end of the text.
      End = std::min(End + 1, N);
    } else if (C == '-' && I + 1 < N && Sql[I + 1] == '-') {
      End = Sql.find('\n', I);
      End = End == std::string::npos ? N : End;
    } else if (C == '/' && I + 1 < N && Sql[I + 1] == '*') {
      End = Sql.find("*/", I + 2);
      End = End == std::string::npos ? N : End + 2;
    } else if (C == '$' && (I == 0 || !IsName(Sql[I - 1]))) { // $tag$ ... $tag$
      std::size_t Tag = I + 1;
      while (Tag < N && IsName(Sql[Tag]) && !std::isdigit(static_cast<unsigned char>(Sql[I + 1]))) ++Tag;
      // A tag cannot start with a digit, so in "$1" Tag stays on the digit, this test fails and
      // only the "$" is copied.
      if (Tag < N && Sql[Tag] == '$') {
        const std::string Delimiter = Sql.substr(I, Tag - I + 1);
        End = Sql.find(Delimiter, Tag + 1);
        End = End == std::string::npos ? N : End + Delimiter.size();
      }
    } else if (C == ':' && I + 1 < N && Sql[I + 1] == ':') {
      // Both colons are taken at once; otherwise the second one in "x::int" would start a
      // parameter named "int".
      End = I + 2;
    } else if (C == ':' && I + 1 < N && (std::isalpha(static_cast<unsigned char>(Sql[I + 1])) || Sql[I + 1] == '_')) {
      while (End < N && IsName(Sql[End])) ++End;
      const std::string Name = Sql.substr(I + 1, End - I - 1);
      std::size_t Number = 0;
      while (Number < Names.size() && !SameText(Names[Number], Name)) ++Number;
      if (Number == Names.size()) Names.push_back(Name);
      Out += "$" + std::to_string(Number + 1);
      I = End;
      continue;
    }
    Out.append(Sql, I, End - I);
    I = End;
  }
  return Out;
}

} // namespace platform::Pg
