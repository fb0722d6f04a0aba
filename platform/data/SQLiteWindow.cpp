// TSQLiteDataSet, part two: the window of rows around the current record.
//
// The window holds up to WindowHalf rows on each side of the current one
// (fewer when they are large: each read stops at WindowBytes),
// in key order, each with its key. A move inside the window reads nothing;
// a move past its edge reads the rows beyond the edge by key (or by offset
// for a select), skipping what lies between, so a jump of any length costs
// one query plus the rows kept. A step over the edge keeps the near half
// of the old window and reads only the rows ahead. First and Last read
// EndRows rows only; the window grows by the reads that follow. FRecNo is counted along
// from the first record (1) or the last (the count).
#include "platform/data/RowWindow.h"
#include "platform/data/SQLiteDataSetDetail.h"

#include "platform/core/SysUtils.h"

#include <algorithm>

namespace platform {

using rows::RowBytes;

using SQLite::TStatement;

namespace {

// Binds the window's limit and offset where the statement has them.
void BindRange(TStatement& S, int Limit, std::int64_t Offset) {
  if (int I = S.ParamIndex(":zelmar_limit")) S.Bind(I, TDataValue{std::int64_t{Limit}});
  if (int I = S.ParamIndex(":zelmar_offset")) S.Bind(I, TDataValue{Offset});
}

std::string Join(const std::vector<std::string>& Parts, const std::string& Suffix, const char* Separator) {
  std::string Result;
  for (const std::string& P : Parts) Result += (Result.empty() ? "" : Separator) + P + Suffix;
  return Result;
}

} // namespace

void TSQLiteDataSet::PrepareReads() {
  FStatements = std::make_unique<TStatements>();
  TStatements& S = *FStatements;
  const std::string& From = FRead.Source;
  const std::string Columns = Join(FRead.Columns, "", ", ");
  S.Count = TStatement(FDb, "SELECT count(*) FROM " + From);
  S.Begin = TStatement(FDb, "BEGIN");
  S.Commit = TStatement(FDb, "COMMIT");
  S.JournalMode = TStatement(FDb, "PRAGMA main.journal_mode");
  FHoldReads = IsWalFile();
  FFieldTypes.clear();
  for (int I = 0; I < FieldCount(); ++I) FFieldTypes.push_back(Fields(I)->DataType());
  if (!FKeyed) {
    S.Range = TStatement(FDb, "SELECT " + Columns + " FROM " + From + " LIMIT :zelmar_limit OFFSET :zelmar_offset");
    return;
  }
  std::vector<std::string> KeyNames;
  std::string Marks;
  for (const TKeyPart& K : FRead.Key) {
    KeyNames.push_back(K.Name);
    Marks += (Marks.empty() ? "?" : ", ?") + IntToStr(static_cast<std::int64_t>(KeyNames.size()));
  }
  const std::string Key = "(" + Join(KeyNames, "", ", ") + ")";
  const std::string Bound = "(" + Marks + ")";
  // An INTEGER PRIMARY KEY column is the rowid: read once, as its field.
  const TKeyPart& K0 = FRead.Key.front();
  FKeyColumns = FRead.Key.size() == 1 && K0.FromRowid && K0.Field >= 0 ? 0 : static_cast<int>(FRead.Key.size());
  const std::string Select =
      "SELECT " + (FKeyColumns ? Join(KeyNames, "", ", ") + ", " : std::string()) + Columns + " FROM " + From;
  const std::string Asc = " ORDER BY " + Join(KeyNames, " ASC", ", ");
  const std::string Desc = " ORDER BY " + Join(KeyNames, " DESC", ", ");
  const std::string Window = " LIMIT :zelmar_limit OFFSET :zelmar_offset";
  S.After = TStatement(FDb, Select + " WHERE " + Key + " > " + Bound + Asc + Window);
  S.Before = TStatement(FDb, Select + " WHERE " + Key + " < " + Bound + Desc + Window);
  S.First = TStatement(FDb, Select + Asc + " LIMIT :zelmar_limit");
  S.Last = TStatement(FDb, Select + Desc + " LIMIT :zelmar_limit");
  S.From = TStatement(FDb, Select + " WHERE " + Key + " >= " + Bound + Asc + " LIMIT :zelmar_limit");
  S.CountBefore = TStatement(FDb, "SELECT count(*) FROM " + From + " WHERE " + Key + " < " + Bound);
}

int TSQLiteDataSet::BindKey(TStatement& S, int First, const std::vector<TDataValue>& Key) {
  for (std::size_t K = 0; K < Key.size(); ++K) S.Bind(First + static_cast<int>(K), Key[K]);
  return First + static_cast<int>(Key.size());
}

TDataValue TSQLiteDataSet::FitToField(int I, TDataValue V) const {
  FitInPlace(I, V);
  return V;
}

void TSQLiteDataSet::FitInPlace(int I, TDataValue& V) const {
  const TFieldType Type = FFieldTypes[static_cast<std::size_t>(I)];
  // SQLite keeps any value in any column; convert what differs from the
  // field's type where it converts, and keep the rest as stored.
  const bool Fits = IsNullValue(V) || Type == ftUnknown ||
                    (std::holds_alternative<std::int64_t>(V) && (Type == ftInteger || Type == ftBoolean)) ||
                    (std::holds_alternative<double>(V) && (Type == ftFloat || Type == ftDateTime)) ||
                    (std::holds_alternative<std::string>(V) && (Type == ftString || Type == ftBlob));
  if (!Fits) try {
      V = Fields(I)->Convert(V);
    } catch (const EDatabaseError&) {}
}

void TSQLiteDataSet::ReadRow(TStatement& S, TRow& Row) {
  const int KeyCount = FKeyed ? FKeyColumns : 0;
  Row.Key.resize(static_cast<std::size_t>(KeyCount));
  for (int K = 0; K < KeyCount; ++K) S.ColumnInto(K, Row.Key[K]);
  Row.Values.resize(static_cast<std::size_t>(FieldCount()));
  for (int I = 0; I < FieldCount(); ++I) {
    S.ColumnInto(KeyCount + I, Row.Values[I]);
    FitInPlace(I, Row.Values[I]);
  }
  if (FKeyed && KeyCount == 0) Row.Key.assign(1, Row.Values[static_cast<std::size_t>(FRead.Key.front().Field)]);
}

void TSQLiteDataSet::Recycle(TRows& Rows) {
  // Small rows only, and no more than a window's worth: the spare rows
  // must not hold on to large values or grow the set's memory.
  constexpr std::size_t SmallRow = 4096;
  for (TRow& R : Rows)
    if (FSpare.size() < 2 * WindowHalf + 1 && R.Values.capacity() > 0 && RowBytes(R) <= SmallRow)
      FSpare.push_back(std::move(R));
  Rows.clear();
}

TSQLiteDataSet::TRows TSQLiteDataSet::ReadRows(TStatement& S, bool Reverse, int Limit) {
  BeginRead();
  TRows Rows;
  Rows.reserve(static_cast<std::size_t>(std::clamp(Limit, 0, WindowHalf + 1)));
  std::size_t Bytes = 0;
  try {
    while (Bytes < WindowBytes && S.Step()) {
      if (FSpare.empty())
        Rows.emplace_back();
      else {
        Rows.push_back(std::move(FSpare.back()));
        FSpare.pop_back();
      }
      ReadRow(S, Rows.back());
      Bytes += RowBytes(Rows.back());
    }
  } catch (...) {
    S.Reset();
    throw;
  }
  S.Reset();
  if (Reverse) std::reverse(Rows.begin(), Rows.end());
  return Rows;
}

namespace {

// Rows read by offset carry their offset as key.
void NumberRows(std::vector<std::vector<TDataValue>*> Keys, std::int64_t First) {
  for (auto* K : Keys) *K = {TDataValue{First++}};
}

} // namespace

TSQLiteDataSet::TRows TSQLiteDataSet::FetchAfter(const std::vector<TDataValue>& Key, int Skip, int Limit) {
  if (!FKeyed) {
    const std::int64_t Offset = std::get<std::int64_t>(Key[0]) + 1 + Skip;
    TStatement& S = FStatements->Range;
    BindParams(S);
    BindRange(S, Limit, Offset);
    TRows Rows = ReadRows(S, false, Limit);
    std::vector<std::vector<TDataValue>*> Keys;
    for (TRow& R : Rows) Keys.push_back(&R.Key);
    NumberRows(Keys, Offset);
    return Rows;
  }
  TStatement& S = FStatements->After;
  BindKey(S, 1, Key);
  BindRange(S, Limit, Skip);
  return ReadRows(S, false, Limit);
}

TSQLiteDataSet::TRows TSQLiteDataSet::FetchBefore(const std::vector<TDataValue>& Key, int Skip, int Limit) {
  if (!FKeyed) {
    const std::int64_t End = std::get<std::int64_t>(Key[0]) - Skip; // one past the last wanted
    const std::int64_t Start = std::max<std::int64_t>(0, End - Limit);
    if (End <= 0) return {};
    TStatement& S = FStatements->Range;
    BindParams(S);
    BindRange(S, static_cast<int>(End - Start), Start);
    TRows Rows = ReadRows(S, false, static_cast<int>(End - Start));
    std::vector<std::vector<TDataValue>*> Keys;
    for (TRow& R : Rows) Keys.push_back(&R.Key);
    NumberRows(Keys, Start);
    return Rows;
  }
  TStatement& S = FStatements->Before;
  BindKey(S, 1, Key);
  BindRange(S, Limit, Skip);
  return ReadRows(S, true, Limit);
}

TSQLiteDataSet::TRows TSQLiteDataSet::FetchFirst(int Limit) {
  if (!FKeyed) return FetchAfter({TDataValue{std::int64_t{-1}}}, 0, Limit);
  TStatement& S = FStatements->First;
  BindRange(S, Limit, 0);
  return ReadRows(S, false, Limit);
}

TSQLiteDataSet::TRows TSQLiteDataSet::FetchLast(int Limit) {
  if (!FKeyed) return FetchBefore({TDataValue{std::int64_t{FCount}}}, 0, Limit);
  TStatement& S = FStatements->Last;
  BindRange(S, Limit, 0);
  return ReadRows(S, true, Limit);
}

TSQLiteDataSet::TRows TSQLiteDataSet::FetchFrom(const std::vector<TDataValue>& Key, int Limit) {
  if (!FKeyed) return FetchAfter({TDataValue{std::get<std::int64_t>(Key[0]) - 1}}, 0, Limit);
  TStatement& S = FStatements->From;
  BindKey(S, 1, Key);
  BindRange(S, Limit, 0);
  return ReadRows(S, false, Limit);
}

int TSQLiteDataSet::CountRows() {
  BeginRead();
  TStatement& S = FStatements->Count;
  if (!FKeyed) BindParams(S);
  S.Step();
  const std::int64_t N = std::get<std::int64_t>(S.Column(0));
  S.Reset();
  return static_cast<int>(std::min<std::int64_t>(N, INT32_MAX));
}

int TSQLiteDataSet::CountBefore(const std::vector<TDataValue>& Key) {
  if (!FKeyed) return static_cast<int>(std::get<std::int64_t>(Key[0]));
  BeginRead();
  TStatement& S = FStatements->CountBefore;
  BindKey(S, 1, Key);
  S.Step();
  const std::int64_t N = std::get<std::int64_t>(S.Column(0));
  S.Reset();
  return static_cast<int>(N);
}

void TSQLiteDataSet::SetWindow(TRows Before, TRows From) {
  Recycle(FWindow);
  FIndex = static_cast<int>(Before.size());
  FWindow = std::move(Before);
  FWindow.insert(FWindow.end(), std::make_move_iterator(From.begin()), std::make_move_iterator(From.end()));
}

bool TSQLiteDataSet::LocateFrom(const std::vector<TDataValue>& Key, int KnownRecNo, bool Exact) {
  TRows From = FetchFrom(Key, WindowHalf + 1);
  if (Exact && (From.empty() || From.front().Key != Key)) return false;
  if (From.empty()) {
    Recycle(FWindow);
    FIndex = -1;
    return false;
  }
  // Every read first, so a failed one leaves the window as it was.
  const std::vector<TDataValue> Found = From.front().Key;
  TRows Before = FetchBefore(Found, 0, WindowHalf);
  const int RecNo = KnownRecNo > 0 ? KnownRecNo : CountBefore(Found) + 1;
  SetWindow(std::move(Before), std::move(From));
  FRecNo = RecNo;
  return true;
}

void TSQLiteDataSet::ResetWindow() {
  Recycle(FWindow);
  FIndex = -1;
  FRecNo = 0;
  FCount = 0;
}

bool TSQLiteDataSet::InternalFirst() {
  // Going to an end is often all the user does there: read a few rows,
  // and more once the user moves on.
  TRows Rows = FetchFirst(EndRows);
  if (Rows.empty()) {
    ResetWindow();
    return false;
  }
  SetWindow({}, std::move(Rows));
  FRecNo = 1;
  return true;
}

bool TSQLiteDataSet::InternalLast() {
  TRows Rows = FetchLast(EndRows);
  if (Rows.empty()) {
    ResetWindow();
    return false;
  }
  FCount = std::max(FCount, static_cast<int>(Rows.size()));
  TRows Last;
  Last.push_back(std::move(Rows.back()));
  Rows.pop_back();
  SetWindow(std::move(Rows), std::move(Last));
  FRecNo = FCount;
  return true;
}

int TSQLiteDataSet::InternalMoveBy(int Distance) {
  // No record stands before the first: a damaged file may still hand out
  // rows "before" it, and the set must not wander past its records.
  if (Distance < 0 && static_cast<long long>(FRecNo) + Distance < 1) {
    const int OldRecNo = FRecNo;
    InternalFirst();
    return FRecNo - OldRecNo;
  }
  const long long Target = static_cast<long long>(FIndex) + Distance;
  const int Size = static_cast<int>(FWindow.size());
  if (Target >= 0 && Target < Size) {
    FIndex = static_cast<int>(Target);
    FRecNo += Distance;
    return Distance;
  }
  const int OldRecNo = FRecNo;
  TRows Behind, From;
  if (!rows::SlideWindow(
          FWindow, Target, WindowHalf, WindowBytes,
          [this](const auto& Key, long long Skip, int Limit) { return FetchAfter(Key, static_cast<int>(Skip), Limit); },
          [this](const auto& Key, long long Skip, int Limit) {
            return FetchBefore(Key, static_cast<int>(Skip), Limit);
          },
          Behind, From)) {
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

void TSQLiteDataSet::InternalGetRecord(std::vector<TDataValue>& Values) { Values = FWindow[FIndex].Values; }

} // namespace platform
