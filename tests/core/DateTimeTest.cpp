/*
 * Checks the conversions between calendar fields, text and a serial day number held as a double,
 * where 1899-12-30 is day 0 and the fraction is the time of day. Known values go both ways,
 * encoded and decoded or formatted and parsed, and are compared with fixed numbers and strings.
 * Bad fields, malformed text and serials outside the calendar must throw EConvertError, while
 * DaysInMonth answers 0 for a month that does not exist. The tests share no state and can run in
 * any order.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// The cases lie on both sides of day 0 and reach the first day of year 1 and the last of year
// 9999. Whole days are exact in a double, so plain equality is enough.
TEST(DateTime, EncodeKnownSerials) {
  struct {
    std::uint16_t Y, M, D;
    double Serial;
  } Cases[] = {
      {1899, 12, 30, 0},   {1899, 12, 31, 1},    {1899, 12, 29, -1}, {1900, 1, 1, 2},
      {1970, 1, 1, 25569}, {2000, 2, 29, 36585}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(C.Serial, static_cast<double>(EncodeDate(C.Y, C.M, C.D))) << C.Y << "-" << C.M;
    std::uint16_t Y, M, D;
    DecodeDate(C.Serial, Y, M, D);
    EXPECT_EQ(C.Y, Y);
    EXPECT_EQ(C.M, M);
    EXPECT_EQ(C.D, D);
  }
}

TEST(DateTime, EncodeRejectsBadFields) {
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2023, 13, 1), EConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
  EXPECT_THROW(EncodeDate(2023, 4, 31), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
  EXPECT_NO_THROW(EncodeDate(1900, 2, 28));
  EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError); // not a leap year
}

// Before 1899-12-30 the value is negative and the time counts by the
// fraction's absolute value.
TEST(DateTime, NegativeValuesKeepTheTimeOfDay) {
  // The day is -1 and 06:00 is 0.25 of a day, which is taken away from a negative day: -1 - 0.25 =
  // -1.25. Adding it would give -0.75, a time on day 0.
  TDateTime Value = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
  EXPECT_EQ(-1.25, static_cast<double>(Value));
  EXPECT_EQ("1899-12-29 06:00:00", DateTimeToStr(Value));
  EXPECT_EQ("1899-12-29 18:00:00", DateTimeToStr(-1.75));
  EXPECT_EQ(-1.75, static_cast<double>(StrToDateTime("1899-12-29 18:00:00")));
  EXPECT_EQ("1800-01-01 12:00:00", DateTimeToStr(StrToDateTime("1800-01-01 12:00:00")));
}

TEST(DateTime, DecodeRoundsToTheMillisecondAndCarries) {
  std::uint16_t Y, Mo, D, H, Mi, S, Ms;
  DecodeDateTime(EncodeDateTime(2024, 3, 1, 13, 14, 15, 678), Y, Mo, D, H, Mi, S, Ms);
  EXPECT_EQ(2024, Y);
  EXPECT_EQ(3, Mo);
  EXPECT_EQ(1, D);
  EXPECT_EQ(13, H);
  EXPECT_EQ(14, Mi);
  EXPECT_EQ(15, S);
  EXPECT_EQ(678, Ms);
  // Just under midnight rounds to the next day, not to hour 24.
  EXPECT_EQ("1900-01-02 00:00:00", DateTimeToStr(2.9999999999));
  // The day is -1 and the fraction .9999999999 rounds up to 24 hours, so the carry goes forward in
  // time to day 0, not down to day -2.
  EXPECT_EQ("1899-12-30 00:00:00", DateTimeToStr(-1.9999999999));
}

// The calendar runs from -693593 to 2958465, so 3e6 and -7e5 fall just outside. NaN needs care
// because each ordered comparison with it is false.
TEST(DateTime, DecodeRejectsValuesOutsideTheCalendar) {
  std::uint16_t Y, M, D;
  EXPECT_THROW(DecodeDate(3e6, Y, M, D), EConvertError);
  EXPECT_THROW(DecodeDate(-7e5, Y, M, D), EConvertError);
  EXPECT_THROW(DecodeDate(std::nan(""), Y, M, D), EConvertError);
  EXPECT_THROW(DateToStr(HUGE_VAL), EConvertError);
}

TEST(DateTime, TextRoundTrips) {
  TDateTime Value = EncodeDateTime(2021, 7, 4, 9, 5, 3, 0);
  EXPECT_EQ("2021-07-04", DateToStr(Value));
  EXPECT_EQ("09:05:03", TimeToStr(Value));
  EXPECT_EQ("2021-07-04 09:05:03", DateTimeToStr(Value));
  EXPECT_EQ(std::trunc(static_cast<double>(Value)), static_cast<double>(StrToDate("2021-07-04")));
  EXPECT_EQ(static_cast<double>(EncodeTime(9, 5, 3, 0)), static_cast<double>(StrToTime("09:05:03")));
  EXPECT_EQ(static_cast<double>(Value), static_cast<double>(StrToDateTime("2021-07-04 09:05:03")));
  EXPECT_EQ("0001-01-01", DateToStr(EncodeDate(1, 1, 1)));
}

// Fields have a fixed width with leading zeros and fixed separators, and blanks around the text
// are refused. The message must quote the text unchanged.
TEST(DateTime, ParsingIsStrict) {
  const char* Dates[] = {"",           "2021-7-04",  "2021-07-4",  " 2021-07-04", "2021-07-04 ", "2021/07/04",
                         "2021-02-30", "0000-01-01", "2021-00-10", "20x1-01-01",  "2021-07-04x"};
  for (const char* Text : Dates) {
    try {
      StrToDate(Text);
      ADD_FAILURE() << "accepted '" << Text << "'";
    } catch (const EConvertError& E) {
      EXPECT_EQ("'" + std::string(Text) + "' is not a valid date", E.Message());
    }
  }
  const char* Times[] = {"", "9:05:03", "24:00:00", "12:60:00", "12:00:60", "12:00", "12-00-00"};
  for (const char* Text : Times) {
    try {
      StrToTime(Text);
      ADD_FAILURE() << "accepted '" << Text << "'";
    } catch (const EConvertError& E) {
      EXPECT_EQ("'" + std::string(Text) + "' is not a valid time", E.Message());
    }
  }
  EXPECT_THROW(StrToDateTime("2021-07-04T09:05:03"), EConvertError);
  EXPECT_THROW(StrToDateTime("2021-07-04"), EConvertError);
  try {
    StrToDateTime("x");
  } catch (const EConvertError& E) {
    EXPECT_EQ("'x' is not a valid date and time", E.Message());
  }
}

TEST(DateTime, NowIsTodayPlusTime) {
  // Now() is read on both sides of Date(), so the test still holds when midnight passes between
  // the calls.
  double Before = Now();
  double Today = Date();
  double After = Now();
  EXPECT_LE(std::trunc(Before), Today);
  EXPECT_GE(std::trunc(After), Today);
  double T = Time();
  EXPECT_GE(T, 0.0);
  EXPECT_LT(T, 1.0);
  std::uint16_t Y, M, D;
  DecodeDate(Today, Y, M, D);
  EXPECT_GE(Y, 2020);
}

TEST(DateTime, LeapYears) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_EQ(29, DaysInMonth(2024, 2));
  // 2100 divides by 100 but not by 400, so February keeps 28 days.
  EXPECT_EQ(28, DaysInMonth(2100, 2));
  EXPECT_EQ(0, DaysInMonth(2024, 13));
}

} // namespace
