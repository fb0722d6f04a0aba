#pragma once
// The lines of a memo, kept by its native edit: the lines the edit shows
// (so with word wrap, its wrapped lines). A final line break adds no empty
// line. Changes go through the edit's selection, so they are single edits
// the edit's undo can take back.

#include "platform/core/Strings.h"

namespace platform {

class TCustomEdit;

class TMemoStrings : public TStrings {
public:
  explicit TMemoStrings(TCustomEdit* Memo) : FMemo(Memo) {}

  void Clear() override;
  void Delete(int Index) override;
  void Insert(int Index, std::string S) override;

protected:
  std::string Get(int Index) const override;
  int GetCount() const override;
  std::string GetTextStr() const override;
  void SetTextStr(std::string_view Value) override;
  void SetUpdateState(bool Updating) override;

private:
  int LineStart(int Index) const;
  void Replace(int Start, int End, const std::string& Text);

  TCustomEdit* FMemo;
};

} // namespace platform
