#pragma once
// A form holding a TDBJump at (10, 10) on a data set of 120 records whose
// ID is the record's number: a real SQLite table, or an in-memory set that
// cannot tell record numbers or its count (the navigator counts).

#include "../controls/ControlTestSupport.h"
#include "../data/DataTestSupport.h"
#include "navigator/ZikJump.h"

#include <memory>
#include <ostream>
#include <string>

namespace zelmar_test {

using ZikJump::TDBJump;

enum class TNavSet { SQLite, Unsequenced };
// Parameterised tests print the set, not its bytes.
inline void PrintTo(TNavSet Set, std::ostream* Out) { *Out << (Set == TNavSet::SQLite ? "SQLite" : "Unsequenced"); }

class TNavigatorTest : public TControlTest {
protected:
  void TearDown() override;

  // Makes the set (open), its source and the navigator on the form.
  void Build(TNavSet Kind, int Records = 120);
  // Stands on record N (from 1), moving as a user would.
  void GoTo(int N);
  // The ID of the current record, that is its true number.
  int CurrentId() const;
  std::string Counter() const { return Nav->Editor()->GetText(); }
  // Types the text into the editor and presses Enter there.
  void Enter(const std::string& Text);
  bool Shown(TNavigateBtn B) const { return Nav->Button(B)->GetVisible(); }
  bool Enabled(TNavigateBtn B) const { return Nav->Button(B)->GetEnabled(); }

  TTempDir Dir;
  int Built = 0;
  std::unique_ptr<TDataSet> Set;
  std::unique_ptr<TDataSource> Source;
  TDBJump* Nav = nullptr;
};

} // namespace zelmar_test
