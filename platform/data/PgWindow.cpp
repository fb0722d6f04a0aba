// TPgDataSet, part two: the window of rows around the current record, read
// by keyset queries on the primary key or, without one, from a scroll
// cursor by position. The window is kept as TSQLiteDataSet keeps its own
// (RowWindow.h):
// a move inside it reads nothing, a step over its edge keeps the near half
// and reads the rows ahead, a jump reads only the rows around the target.
#include "platform/data/PgConnection.h"
#include "platform/data/PgDataSet.h"
#include "platform/data/PgText.h"
#include "platform/data/RowWindow.h"

#include <algorithm>

namespace platform {

using rows::RowBytes;

using Pg::TParamList;
using Pg::TResult;

namespace {

// The suffix follows each part, since a sort direction applies to one column only: {a, b} with "
// DESC" gives "a DESC, b DESC".
std::string Join(const std::vector<std::string>& Parts, const char* Suffix) {
  std::string Result;
  for (const std::string& P : Parts) Result += (Result.empty() ? "" : ", ") + P + Suffix;
  return Result;
}

} // namespace

TPgDataSet::TRow TPgDataSet::ReadRow(const TResult& Res, int Row) {
  TRow R;
  const int KeyCount = FKeyed ? static_cast<int>(FKeyNames.size()) : 0;
  for (int K = 0; K < KeyCount; ++K) R.Key.push_back(Res.Text(Row, K));
  R.Version = Res.IsNull(Row, KeyCount) ? std::string() : Res.Text(Row, KeyCount);
  R.Values.reserve(FieldCount());
  for (int I = 0; I < FieldCount(); ++I) {
    const int Col = KeyCount + 1 + I;
    R.Values.push_back(Res.IsNull(Row, Col) ? TDataValue{} : Pg::ValueOf(Res.Text(Row, Col), FTypes[I]));
  }
  return R;
}

TPgDataSet::TRows TPgDataSet::ReadRows(const TResult& Res, bool Reverse, long long FirstPosition) {
  TRows Rows;
  std::size_t Bytes = 0;
  // The budget is tested before a row is added, so a single row larger than WindowBytes is still
  // read. An empty result therefore means that no row was there.
  for (int R = 0; R < Res.Rows() && Bytes < WindowBytes; ++R) {
    Rows.push_back(ReadRow(Res, R));
    if (!FKeyed) Rows.back().Key = {std::to_string(FirstPosition + R)};
    Bytes += RowBytes(Rows.back());
  }
  // At least 1, because 0 tells Fit that nothing has been read yet.
  if (!Rows.empty()) FRowBytes = std::max<std::size_t>(1, Bytes / Rows.size());
  // A reversed read came nearest row first, so the budget above dropped the farthest rows; turning
  // it round restores key order.
  if (Reverse) std::reverse(Rows.begin(), Rows.end());
  return Rows;
}

int TPgDataSet::Fit(int Limit) const {
  // libpq holds a whole result at once: rows as large as the last ones
  // read are asked for only as many as the window keeps, and before any
  // is read, a few.
  constexpr int FirstRows = 16;
  // With rows of about 64 KB, 4 MB / 64 KB allows 64 rows, whatever larger number was asked for.
  // Callers must therefore not take a short result for the end of the table.
  return FRowBytes == 0 ? std::min(Limit, FirstRows) : std::clamp(static_cast<int>(WindowBytes / FRowBytes), 1, Limit);
}

TPgDataSet::TRows TPgDataSet::FetchRange(long long Start, int Limit) {
  Limit = Fit(Limit);
  if (Start < 0 || Limit <= 0) return {};
  // The server counts cursor rows from 1 and FETCH starts with the row after the cursor's place,
  // so moving to Start makes the first row fetched the one at position Start, counted from 0.
  FConn->Exec("MOVE ABSOLUTE " + std::to_string(Start) + " IN zelmar_rows");
  return ReadRows(FConn->Exec("FETCH FORWARD " + std::to_string(Limit) + " FROM zelmar_rows"), false, Start);
}

namespace {

// "(k1, k2) > ($1, $2)": a row comparison the key's index serves.
std::string Compare(const std::vector<std::string>& KeyNames, const char* Op, TParamList& Binds,
                    const std::vector<std::string>& Key) {
  std::string Marks;
  for (const std::string& K : Key) {
    Binds.push_back({K, false});
    // The number is taken after the value is added, so each mark names the place its value has in
    // Binds, even when Binds already held others.
    Marks += (Marks.empty() ? "$" : ", $") + std::to_string(Binds.size());
  }
  return "(" + Join(KeyNames, "") + ") " + Op + " (" + Marks + ")";
}

// Limit and skip are bound like the key, so the statement's text stays the same for all their
// values. After a key of two parts this gives " LIMIT $3 OFFSET $4".
std::string Window(TParamList& Binds, long long Limit, long long Skip) {
  Binds.push_back({std::to_string(Limit), false});
  Binds.push_back({std::to_string(Skip), false});
  return " LIMIT $" + std::to_string(Binds.size() - 1) + " OFFSET $" + std::to_string(Binds.size());
}

} // namespace

TPgDataSet::TRows TPgDataSet::FetchAfter(const TKey& Key, long long Skip, int Limit) {
  Limit = Fit(Limit);
  // A cursor row's key is its position: after "41" with nothing skipped, reading starts at 42.
  if (!FKeyed) return FetchRange(std::stoll(Key[0]) + 1 + Skip, Limit);
  TParamList Binds;
  const std::string Where = Compare(FKeyNames, ">", Binds, Key);
  return ReadRows(FConn->ExecPrepared("SELECT " + FColumns + " FROM " + FTable + " WHERE " + Where + " ORDER BY " +
                                          Join(FKeyNames, " ASC") + Window(Binds, Limit, Skip),
                                      Binds),
                  false, 0);
}

TPgDataSet::TRows TPgDataSet::FetchBefore(const TKey& Key, long long Skip, int Limit) {
  Limit = Fit(Limit);
  if (!FKeyed) {
    const long long End = std::stoll(Key[0]) - Skip; // one past the last wanted
    // Before position 300 with a limit of 129 this reads 171 to 299. Near the start the range
    // shrinks instead of going below 0: before position 5 it reads 0 to 4.
    const long long Start = std::max(0LL, End - Limit);
    return End <= 0 ? TRows{} : FetchRange(Start, static_cast<int>(End - Start));
  }
  TParamList Binds;
  const std::string Where = Compare(FKeyNames, "<", Binds, Key);
  // Descending order makes the limit take the rows nearest the key; ReadRows then reverses them
  // into key order.
  return ReadRows(FConn->ExecPrepared("SELECT " + FColumns + " FROM " + FTable + " WHERE " + Where + " ORDER BY " +
                                          Join(FKeyNames, " DESC") + Window(Binds, Limit, Skip),
                                      Binds),
                  true, 0);
}

TPgDataSet::TRows TPgDataSet::FetchFirst(int Limit) {
  Limit = Fit(Limit);
  if (!FKeyed) return FetchRange(0, Limit);
  TParamList Binds;
  return ReadRows(FConn->ExecPrepared("SELECT " + FColumns + " FROM " + FTable + " ORDER BY " +
                                          Join(FKeyNames, " ASC") + Window(Binds, Limit, 0),
                                      Binds),
                  false, 0);
}

TPgDataSet::TRows TPgDataSet::FetchLast(int Limit) {
  Limit = Fit(Limit);
  // FCount is one past the last position, so through a cursor the last rows are found only if it
  // has been counted already. A keyed read does not depend on it.
  if (!FKeyed) return FetchBefore({std::to_string(FCount)}, 0, Limit);
  TParamList Binds;
  return ReadRows(FConn->ExecPrepared("SELECT " + FColumns + " FROM " + FTable + " ORDER BY " +
                                          Join(FKeyNames, " DESC") + Window(Binds, Limit, 0),
                                      Binds),
                  true, 0);
}

// The comparison includes the key itself, so when that row is gone the result starts with the next
// one in key order.
TPgDataSet::TRows TPgDataSet::FetchFrom(const TKey& Key, int Limit) {
  Limit = Fit(Limit);
  if (!FKeyed) return FetchRange(std::stoll(Key[0]), Limit);
  TParamList Binds;
  const std::string Where = Compare(FKeyNames, ">=", Binds, Key);
  return ReadRows(FConn->ExecPrepared("SELECT " + FColumns + " FROM " + FTable + " WHERE " + Where + " ORDER BY " +
                                          Join(FKeyNames, " ASC") + Window(Binds, Limit, 0),
                                      Binds),
                  false, 0);
}

int TPgDataSet::CountRows() {
  // MOVE ALL reports the rows from the cursor's place to the end, so it gives the full count only
  // when the cursor stands before the first row.
  const long long N = FKeyed ? std::stoll(FConn->Exec("SELECT count(*) FROM " + FTable).Text(0, 0))
                             : FConn->Exec("MOVE ALL IN zelmar_rows").Affected();
  return static_cast<int>(std::min<long long>(N, INT32_MAX));
}

int TPgDataSet::CountBefore(const TKey& Key) {
  if (!FKeyed) return static_cast<int>(std::stoll(Key[0]));
  TParamList Binds;
  const std::string Where = Compare(FKeyNames, "<", Binds, Key);
  return static_cast<int>(
      std::stoll(FConn->ExecPrepared("SELECT count(*) FROM " + FTable + " WHERE " + Where, Binds).Text(0, 0)));
}

void TPgDataSet::SetWindow(TRows Before, TRows From) {
  // Taken before the move below empties Before. The current row is the first of From, so its index
  // is the number of rows in front of it.
  FIndex = static_cast<int>(Before.size());
  FWindow = std::move(Before);
  FWindow.insert(FWindow.end(), std::make_move_iterator(From.begin()), std::make_move_iterator(From.end()));
}

// Returns false so that a move that found no row can hand the result straight on.
bool TPgDataSet::Clear() {
  FWindow.clear();
  FIndex = -1;
  FRecNo = 0;
  FCount = 0;
  return false;
}

// Stands on the row with this key or, if it is gone, on the next one. False means no row lies at
// or after the key; the window is then empty and the caller has to choose another place. A
// KnownRecNo above 0 saves the counting query.
bool TPgDataSet::LocateFrom(const TKey& Key, int KnownRecNo) {
  TRows From = FetchFrom(Key, WindowHalf + 1);
  if (From.empty()) {
    FWindow.clear();
    FIndex = -1;
    return false;
  }
  // A copy, because From may be moved into SetWindow's parameter before FetchBefore is called with
  // the key.
  const TKey Found = From.front().Key;
  SetWindow(FetchBefore(Found, 0, WindowHalf), std::move(From));
  // With 41 rows before it, the row found is record 42.
  FRecNo = KnownRecNo > 0 ? KnownRecNo : CountBefore(Found) + 1;
  return true;
}

bool TPgDataSet::InternalFirst() {
  EnsureConnected();
  TRows Rows = FetchFirst(2 * WindowHalf + 1);
  if (Rows.empty()) return Clear();
  SetWindow({}, std::move(Rows));
  FRecNo = 1;
  return true;
}

bool TPgDataSet::InternalLast() {
  EnsureConnected();
  TRows Rows = FetchLast(2 * WindowHalf + 1);
  if (Rows.empty()) return Clear();
  // Others may have added rows since the last count, and the total must not be below the rows just
  // read: a count of 3 with 5 rows read becomes 5.
  FCount = std::max(FCount, static_cast<int>(Rows.size()));
  TRows Last;
  Last.push_back(std::move(Rows.back()));
  Rows.pop_back();
  SetWindow(std::move(Rows), std::move(Last));
  FRecNo = FCount;
  return true;
}

// Returns the distance really moved, which is shorter than asked when the rows run out. A move
// past the window needs a row in it, since reading starts from the key of its edge row. Window,
// index and record number change only after the reads have succeeded, so a read that raises leaves
// the set on its old row.
int TPgDataSet::InternalMoveBy(int Distance) {
  // Added in 64 bits, as a very large Distance would overflow an int. From index 250 of 257 rows a
  // move by 20 gives 270, which is 14 past the last index, so 13 rows are skipped.
  const long long Target = static_cast<long long>(FIndex) + Distance;
  const int Size = static_cast<int>(FWindow.size());
  if (Target >= 0 && Target < Size) {
    FIndex = static_cast<int>(Target);
    FRecNo += Distance;
    return Distance;
  }
  EnsureConnected();
  // Kept because InternalLast and InternalFirst set FRecNo themselves; the difference is the
  // distance to report.
  const int OldRecNo = FRecNo;
  TRows Behind, From;
  if (!rows::SlideWindow(
          FWindow, Target, WindowHalf, WindowBytes,
          [this](const TKey& Key, long long Skip, int Limit) { return FetchAfter(Key, Skip, Limit); },
          [this](const TKey& Key, long long Skip, int Limit) { return FetchBefore(Key, Skip, Limit); }, Behind, From)) {
    // Fewer rows there than asked: stand on the last (or first) one.
    if (Distance > 0)
      InternalLast();
    else
      InternalFirst();
    return FRecNo - OldRecNo;
  }
  SetWindow(std::move(Behind), std::move(From));
  FRecNo += Distance;
  return Distance;
}

// The index is not checked: the set must stand on a row, so not after Clear or a failed
// LocateFrom.
void TPgDataSet::InternalGetRecord(std::vector<TDataValue>& Values) { Values = FWindow[FIndex].Values; }

} // namespace platform
