// TSQLiteDataSet, part four: the read transaction kept across consecutive
// reads of a file in WAL mode, and the ends that make other connections'
// writes visible (see SQLiteDataSet.h).
#include "platform/data/SQLiteDataSetDetail.h"

#include "platform/core/IdleHooks.h"
#include "platform/core/SysUtils.h"

#include <algorithm>

namespace platform {

using SQLite::TStatement;

namespace {

// The sets of this thread that keep a read transaction now. A set on
// another thread is that thread's own: ending its transaction from here
// would race with its reads.
struct THeldReads {
  std::vector<TSQLiteDataSet*> Sets;
  bool Hooked = false;
};

THeldReads& Held() {
  thread_local THeldReads Instance;
  return Instance;
}

void StartHolding(TSQLiteDataSet* Set) {
  THeldReads& H = Held();
  H.Sets.push_back(Set);
  if (H.Hooked) return;
  // The loop going idle means the user has stopped for now.
  AddIdleHook([] { TSQLiteDataSet::EndReads(); });
  H.Hooked = true;
}

void StopHolding(TSQLiteDataSet* Set) { std::erase(Held().Sets, Set); }

} // namespace

bool TSQLiteDataSet::IsWalFile() {
  TStatement& S = FStatements->JournalMode;
  const bool Wal = S.Step() && S.Column(0) == TDataValue{std::string("wal")};
  S.Reset();
  return Wal;
}

void TSQLiteDataSet::BeginRead() {
  if (FReadHeld) {
    // SQLite rolls a transaction back by itself after some failures.
    if (!sqlite3_get_autocommit(FDb) && std::chrono::steady_clock::now() - FReadSince < FReadHold) return;
    EndRead();
  }
  if (!FHoldReads || FReadHold.count() == 0) return;
  TStatement& Begin = FStatements->Begin;
  Begin.Step();
  Begin.Reset();
  FReadHeld = true;
  FReadSince = std::chrono::steady_clock::now();
  StartHolding(this);
  // Another connection may have taken the file out of WAL mode since it
  // was opened: then a kept transaction would hold off its writes.
  bool Wal = false;
  try {
    Wal = IsWalFile();
  } catch (const EDatabaseError&) {
    EndRead();
    throw;
  }
  if (Wal) return;
  FHoldReads = false;
  EndRead();
}

void TSQLiteDataSet::EndRead() {
  if (!FReadHeld) return;
  FReadHeld = false;
  StopHolding(this);
  if (sqlite3_get_autocommit(FDb)) return; // rolled back already
  try {
    FStatements->Commit.Step();
  } catch (const EDatabaseError&) {
    // Nothing was written: giving the transaction up loses nothing.
  }
  FStatements->Commit.Reset();
  if (!sqlite3_get_autocommit(FDb)) sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr);
}

void TSQLiteDataSet::EndReads() {
  const std::vector<TSQLiteDataSet*> Sets = Held().Sets;
  for (TSQLiteDataSet* Set : Sets) Set->EndRead();
}

} // namespace platform
