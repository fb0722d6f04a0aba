#pragma once
// TStrings: the abstract list of strings, each with an object pointer that
// the list does not own. Descendants store the strings (TStringList in
// memory; a list box or memo in its native window) and supply the
// primitives; everything else here is built on them.
//
// Text form: reading splits on CR, LF or CRLF and a final line break adds
// no empty line; writing ends every line with the platform's break
// (sLineBreak, LF), a memo's lines too.
// Names and values: a line "name=value" has the name before the first "="
// and the value after it; names compare with CompareStrings.

#include "platform/core/Persistent.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TStrings : public TPersistent {
public:
  ~TStrings() override;

  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // --- primitives every descendant supplies ------------------------------
  virtual void Clear() = 0;
  virtual void Delete(int Index) = 0;
  virtual void Insert(int Index, std::string S) = 0;

  // --- adding and moving --------------------------------------------------
  virtual int Add(std::string S); // returns the new index
  virtual int AddObject(std::string S, TObject* AObject);
  virtual void InsertObject(int Index, std::string S, TObject* AObject);
  void AddStrings(const TStrings* Source); // in one update bracket
  virtual void Move(int CurIndex, int NewIndex);
  virtual void Exchange(int Index1, int Index2);

  // --- access --------------------------------------------------------------
  int Count() const { return GetCount(); }
  std::string Strings(int Index) const { return Get(Index); }
  virtual void Put(int Index, std::string S);
  TObject* Objects(int Index) const { return GetObject(Index); }
  virtual void PutObject(int Index, TObject* AObject);

  // --- searching -----------------------------------------------------------
  virtual int IndexOf(std::string_view S) const; // ignoring case
  int IndexOfName(std::string_view Name) const;
  int IndexOfObject(const TObject* AObject) const;
  // Same count and the same strings, case included; objects are not compared.
  bool Equals(const TStrings* Other) const;

  // --- whole-list forms ----------------------------------------------------
  std::string Text() const { return GetTextStr(); }
  void SetText(std::string_view Value) { SetTextStr(Value); }
  // Items separated by ","; an item holding a blank, a control character,
  // "," or a double quote is written in double quotes with inner quotes
  // doubled. Reading also splits at unquoted blanks.
  std::string CommaText() const;
  void SetCommaText(std::string_view Value);

  std::string Names(int Index) const;
  std::string ValueFromIndex(int Index) const;
  std::string Values(std::string_view Name) const;
  // Sets the value of the first line named Name, adding a line when there
  // is none; an empty Value deletes the line.
  virtual void SetValue(std::string_view Name, std::string_view Value);

  // --- change bracket ------------------------------------------------------
  // Nested; SetUpdateState hears only the outermost begin and end.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  void Assign(const TPersistent* Source) override;

  // --- files ---------------------------------------------------------------
  // Replaces the lines with the file's text. Raises EFOpenError
  // "Cannot open file \"<name>\". <reason>"; the list is then unchanged.
  void LoadFromFile(const std::string& FileName);
  // Writes Text. The old file is replaced only by a complete new one (see
  // ReplaceFile); raises EFCreateError or EWriteError naming the file.
  void SaveToFile(const std::string& FileName) const;

protected:
  virtual std::string Get(int Index) const = 0;
  virtual int GetCount() const = 0;
  virtual TObject* GetObject(int Index) const; // default: none
  virtual std::string GetTextStr() const;
  virtual void SetTextStr(std::string_view Value);
  virtual void SetUpdateState(bool Updating); // default: nothing
  // How strings compare for IndexOf, names and sorting: CompareText.
  virtual int CompareStrings(std::string_view S1, std::string_view S2) const;

  // Raises EStringListError "List index out of bounds (<Index>)".
  [[noreturn]] static void RaiseIndexError(int Index);

private:
  int FUpdateCount = 0;
};

// One change of a string list bracketed by BeginUpdate and EndUpdate, the
// bracket closed also when the change raises. With a liveness token (a
// control's AliveToken) it is left open when a handler freed the owner,
// and the strings with it, in the meantime.
class TStringsUpdate {
public:
  explicit TStringsUpdate(TStrings& Strings) : FStrings(&Strings) { Strings.BeginUpdate(); }
  TStringsUpdate(TStrings& Strings, std::weak_ptr<const void> Alive)
      : FStrings(&Strings), FAlive(std::move(Alive)), FGuarded(true) {
    Strings.BeginUpdate();
  }
  ~TStringsUpdate() {
    if (!FGuarded || !FAlive.expired()) FStrings->EndUpdate();
  }
  TStringsUpdate(const TStringsUpdate&) = delete;
  TStringsUpdate& operator=(const TStringsUpdate&) = delete;

private:
  TStrings* FStrings;
  std::weak_ptr<const void> FAlive;
  bool FGuarded = false;
};

} // namespace platform
