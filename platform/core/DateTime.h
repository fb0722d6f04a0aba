#pragma once
// TDateTime: days since 1899-12-30 in a double, the fraction being the time
// of day. For a date before 1899-12-30 the value is negative and the time of
// day is the fraction's absolute value: -1.25 is 1899-12-29 06:00.
//
// Text always has one fixed form, whatever the locale: "YYYY-MM-DD",
// "HH:MM:SS" and "YYYY-MM-DD HH:MM:SS". Parsing is strict (exactly these
// digits and separators, no blanks, valid fields); years 1 to 9999.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A double under its own name, so that type information and property
// editors can tell a date from a plain float. It converts to and from
// double freely; arithmetic is the double's.
class TDateTime {
public:
  constexpr TDateTime() = default;
  constexpr TDateTime(double Value) : FValue(Value) {}
  constexpr operator double() const { return FValue; }

private:
  double FValue = 0;
};

// Raise EConvertError "Invalid argument to date encode" / "... time encode"
// for a field out of range (year 1..9999, hour 0..23, minute and second
// 0..59, millisecond 0..999).
TDateTime EncodeDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day);
TDateTime EncodeTime(std::uint16_t Hour, std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec);
// Date plus time of day, honouring the sign rule above.
TDateTime EncodeDateTime(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day, std::uint16_t Hour,
                         std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec);
bool TryEncodeDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day, TDateTime& Value);
bool TryEncodeTime(std::uint16_t Hour, std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec, TDateTime& Value);

// The time of day is rounded to the millisecond; a value that rounds up to
// midnight belongs to the next day. A value outside years 1..9999 (or not
// finite) raises EConvertError "Invalid argument to date decode".
void DecodeDate(TDateTime DateTime, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day);
void DecodeTime(TDateTime DateTime, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec, std::uint16_t& MSec);
void DecodeDateTime(TDateTime DateTime, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day,
                    std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec, std::uint16_t& MSec);

bool IsLeapYear(std::uint16_t Year);
std::uint16_t DaysInMonth(std::uint16_t Year, std::uint16_t Month);

// The local date and time.
TDateTime Now();
TDateTime Date();
TDateTime Time();

std::string DateToStr(TDateTime DateTime);
std::string TimeToStr(TDateTime DateTime);
std::string DateTimeToStr(TDateTime DateTime);

// Raise EConvertError "'<S>' is not a valid date" / "... time" /
// "... date and time".
TDateTime StrToDate(std::string_view S);
TDateTime StrToTime(std::string_view S);
TDateTime StrToDateTime(std::string_view S);
bool TryStrToDate(std::string_view S, TDateTime& Value);
bool TryStrToTime(std::string_view S, TDateTime& Value);
bool TryStrToDateTime(std::string_view S, TDateTime& Value);

} // namespace platform
