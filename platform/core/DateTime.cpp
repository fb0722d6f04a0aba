/*
 * Converts between calendar fields, text and TDateTime, a count of days from 1899-12-30 whose
 * fraction is the time of day. Encoding goes through the TryEncode functions, which check ranges,
 * and Combine; decoding goes through Split and CivilFromDays. For days before the base date the
 * time is subtracted from the day number, so Combine and Split must follow the same sign rule. The
 * Try functions report failure by their result, the others by EConvertError, and the text forms
 * have fixed widths.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysConst.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

constexpr std::int64_t MSecsPerDay = 86'400'000;
// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t UnixDateDelta = -25'569;
// The serial numbers of 0001-01-01 and 9999-12-31.
constexpr std::int64_t MinDay = -693'593;
constexpr std::int64_t MaxDay = 2'958'465;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// algorithm: years counted from March so that the leap day comes last).
std::int64_t DaysFromCivil(std::int64_t Y, unsigned M, unsigned D) {
  // January and February count as months 10 and 11 of the previous year. For 1970-01-01 this gives
  // year 1969, era 4, year 369 of the era, day 306 of that year and day 135,080 of the era; 4 *
  // 146,097 + 135,080 - 719,468 is 0.
  Y -= M <= 2;
  const std::int64_t Era = (Y >= 0 ? Y : Y - 399) / 400;
  const unsigned YearOfEra = static_cast<unsigned>(Y - Era * 400);
  const unsigned DayOfYear = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
  const unsigned DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
  return Era * 146'097 + static_cast<std::int64_t>(DayOfEra) - 719'468;
}

void CivilFromDays(std::int64_t Z, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
  Z += 719'468;
  // Division truncates towards zero, so negative day counts are shifted first to round down to the
  // right era.
  const std::int64_t Era = (Z >= 0 ? Z : Z - 146'096) / 146'097;
  const unsigned DayOfEra = static_cast<unsigned>(Z - Era * 146'097);
  // Takes out the leap days before dividing by 365. The last term matters on the final day of an
  // era: (146,096 - 100 + 4 - 1) / 365 is 399, where leaving it out would give 400.
  const unsigned YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36'524 - DayOfEra / 146'096) / 365;
  const unsigned DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
  // Five months from March on have 153 days, which lets this formula find the month without a
  // table; MP 0 is March and MP 10 is January.
  const unsigned MP = (5 * DayOfYear + 2) / 153;
  Day = static_cast<std::uint16_t>(DayOfYear - (153 * MP + 2) / 5 + 1);
  Month = static_cast<std::uint16_t>(MP < 10 ? MP + 3 : MP - 9);
  Year = static_cast<std::uint16_t>(static_cast<std::int64_t>(YearOfEra) + Era * 400 + (Month <= 2));
}

// The calendar day and the millisecond of that day. The day is the whole
// part, the time the fraction's absolute value, rounded to the millisecond
// with a carry into the next day.
void Split(TDateTime DateTime, std::int64_t& DayNumber, std::int64_t& MSec) {
  const double Value = DateTime;
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // too. The bounds lie one day outside because the time of day extends the first and last day
  // away from zero.
  if (!(Value > MinDay - 1 && Value < MaxDay + 1)) throw EConvertError(SDateDecodeError.Load());
  const double Whole = std::trunc(Value);
  DayNumber = static_cast<std::int64_t>(Whole);
  // -1.25 gives day -1 and 0.25 of a day, 21,600,000 ms: 06:00 on 1899-12-29.
  MSec = std::llround(std::fabs(Value - Whole) * MSecsPerDay);
  // Rounding can fill the day: 1.9999999999 rounds to 86,400,000 ms and becomes day 2 at midnight.
  if (MSec >= MSecsPerDay) {
    MSec -= MSecsPerDay;
    ++DayNumber;
  }
  // The carry may have stepped past 9999-12-31, which the first test could not see.
  if (DayNumber > MaxDay) throw EConvertError(SDateDecodeError.Load());
}

// Joins a day serial and a time of day under the sign rule.
TDateTime Combine(double DateValue, double TimeValue) {
  // Day -1 at 06:00 is -1 - 0.25 = -1.25; adding would give -0.75, which Split reads as day 0 at
  // 18:00.
  return DateValue < 0 ? DateValue - TimeValue : DateValue + TimeValue;
}

// Reads exactly Count digits at Pos.
bool ReadDigits(std::string_view S, std::size_t Pos, std::size_t Count, std::uint16_t& Value) {
  // Callers ask for at most four digits, so the value stays within 9999 and fits 16 bits. On
  // failure Value may hold a partial number.
  if (Pos + Count > S.size()) return false;
  Value = 0;
  for (std::size_t I = Pos; I < Pos + Count; ++I) {
    if (S[I] < '0' || S[I] > '9') return false;
    Value = static_cast<std::uint16_t>(Value * 10 + (S[I] - '0'));
  }
  return true;
}

bool ParseDate(std::string_view S, TDateTime& Value) {
  std::uint16_t Y, M, D;
  // The length is tested first, which makes the fixed positions valid to index. Value is written
  // only when the date exists.
  return S.size() == 10 && S[4] == '-' && S[7] == '-' && ReadDigits(S, 0, 4, Y) && ReadDigits(S, 5, 2, M) &&
         ReadDigits(S, 8, 2, D) && TryEncodeDate(Y, M, D, Value);
}

bool ParseTime(std::string_view S, TDateTime& Value) {
  std::uint16_t H, M, Sec;
  return S.size() == 8 && S[2] == ':' && S[5] == ':' && ReadDigits(S, 0, 2, H) && ReadDigits(S, 3, 2, M) &&
         ReadDigits(S, 6, 2, Sec) && TryEncodeTime(H, M, Sec, 0, Value);
}

} // namespace

bool IsLeapYear(std::uint16_t Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

std::uint16_t DaysInMonth(std::uint16_t Year, std::uint16_t Month) {
  static constexpr std::uint16_t Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A result of 0 makes TryEncodeDate refuse every day of an invalid month.
  if (Month < 1 || Month > 12) return 0;
  return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

bool TryEncodeDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day, TDateTime& Value) {
  if (Year < 1 || Year > 9999 || Day < 1 || Day > DaysInMonth(Year, Month)) return false;
  // Subtracting the negative delta moves the base date: 1970-01-01 is day 0 there and 25,569 here.
  Value = static_cast<double>(DaysFromCivil(Year, Month, Day) - UnixDateDelta);
  return true;
}

bool TryEncodeTime(std::uint16_t Hour, std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec, TDateTime& Value) {
  if (Hour > 23 || Min > 59 || Sec > 59 || MSec > 999) return false;
  const std::int64_t Total = ((Hour * 60 + Min) * 60 + Sec) * 1000LL + MSec;
  // 18:00 is 64,800,000 ms, or 0.75 of a day.
  Value = static_cast<double>(Total) / MSecsPerDay;
  return true;
}

TDateTime EncodeDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day) {
  TDateTime Value;
  if (!TryEncodeDate(Year, Month, Day, Value)) throw EConvertError(SDateEncodeError.Load());
  return Value;
}

TDateTime EncodeTime(std::uint16_t Hour, std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec) {
  TDateTime Value;
  if (!TryEncodeTime(Hour, Min, Sec, MSec, Value)) throw EConvertError(STimeEncodeError.Load());
  return Value;
}

TDateTime EncodeDateTime(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day, std::uint16_t Hour,
                         std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec) {
  return Combine(EncodeDate(Year, Month, Day), EncodeTime(Hour, Min, Sec, MSec));
}

void DecodeDateTime(TDateTime DateTime, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day,
                    std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec, std::uint16_t& MSec) {
  std::int64_t DayNumber, Ms;
  Split(DateTime, DayNumber, Ms);
  CivilFromDays(DayNumber + UnixDateDelta, Year, Month, Day);
  MSec = static_cast<std::uint16_t>(Ms % 1000);
  Sec = static_cast<std::uint16_t>(Ms / 1000 % 60);
  Min = static_cast<std::uint16_t>(Ms / 60'000 % 60);
  // Split keeps Ms below one full day, so the hour is at most 23 without a remainder step.
  Hour = static_cast<std::uint16_t>(Ms / 3'600'000);
}

void DecodeDate(TDateTime DateTime, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
  std::uint16_t H, M, S, Ms;
  // Decodes the time as well, so a value that rounds up to midnight shows the next day here and
  // 00:00 in DecodeTime.
  DecodeDateTime(DateTime, Year, Month, Day, H, M, S, Ms);
}

void DecodeTime(TDateTime DateTime, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec, std::uint16_t& MSec) {
  std::uint16_t Y, Mo, D;
  DecodeDateTime(DateTime, Y, Mo, D, Hour, Min, Sec, MSec);
}

TDateTime Now() {
  using namespace std::chrono;
  const auto Moment = system_clock::now();
  const std::time_t Seconds = system_clock::to_time_t(Moment);
  std::tm Local{};
  localtime_r(&Seconds, &Local);
  const auto Ms = duration_cast<milliseconds>(Moment.time_since_epoch()).count() % 1000;
  // The encoder refuses seconds above 59, so a leap second reported as 60 is held at 59.
  return EncodeDateTime(static_cast<std::uint16_t>(Local.tm_year + 1900), static_cast<std::uint16_t>(Local.tm_mon + 1),
                        static_cast<std::uint16_t>(Local.tm_mday), static_cast<std::uint16_t>(Local.tm_hour),
                        static_cast<std::uint16_t>(Local.tm_min),
                        static_cast<std::uint16_t>(Local.tm_sec > 59 ? 59 : Local.tm_sec),
                        static_cast<std::uint16_t>(Ms < 0 ? 0 : Ms));
}

// Date and Time each read the clock; code that needs both for one moment should split a single
// Now, or midnight may fall between them.
TDateTime Date() { return std::trunc(static_cast<double>(Now())); }

TDateTime Time() {
  const double Value = Now();
  return Value - std::trunc(Value);
}

std::string DateToStr(TDateTime DateTime) {
  std::uint16_t Y, M, D;
  DecodeDate(DateTime, Y, M, D);
  return Format("%.4d-%.2d-%.2d", {Y, M, D});
}

std::string TimeToStr(TDateTime DateTime) {
  std::uint16_t H, M, S, Ms;
  DecodeTime(DateTime, H, M, S, Ms);
  // Milliseconds are dropped, not rounded: 12:00:00.999 prints as 12:00:00.
  return Format("%.2d:%.2d:%.2d", {H, M, S});
}

std::string DateTimeToStr(TDateTime DateTime) {
  std::uint16_t Y, Mo, D, H, Mi, S, Ms;
  DecodeDateTime(DateTime, Y, Mo, D, H, Mi, S, Ms);
  return Format("%.4d-%.2d-%.2d %.2d:%.2d:%.2d", {Y, Mo, D, H, Mi, S});
}

bool TryStrToDate(std::string_view S, TDateTime& Value) { return ParseDate(S, Value); }
bool TryStrToTime(std::string_view S, TDateTime& Value) { return ParseTime(S, Value); }

bool TryStrToDateTime(std::string_view S, TDateTime& Value) {
  TDateTime DatePart, TimePart;
  // Ten characters of date, one space and eight of time make 19. Both parts go to locals first, so
  // Value is unchanged when either fails.
  if (S.size() != 19 || S[10] != ' ' || !ParseDate(S.substr(0, 10), DatePart) || !ParseTime(S.substr(11), TimePart))
    return false;
  Value = Combine(DatePart, TimePart);
  return true;
}

TDateTime StrToDate(std::string_view S) {
  TDateTime Value;
  if (!ParseDate(S, Value)) throw EConvertError(Format(SInvalidDate.Load(), {S}));
  return Value;
}

TDateTime StrToTime(std::string_view S) {
  TDateTime Value;
  if (!ParseTime(S, Value)) throw EConvertError(Format(SInvalidTime.Load(), {S}));
  return Value;
}

TDateTime StrToDateTime(std::string_view S) {
  TDateTime Value;
  if (!TryStrToDateTime(S, Value)) throw EConvertError(Format(SInvalidDateTime.Load(), {S}));
  return Value;
}

} // namespace platform
