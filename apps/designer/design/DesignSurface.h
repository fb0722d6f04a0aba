#pragma once
// A stand-in for the design surface (selection of the form alone, no
// history) so the shell builds and runs until the surface lands; the
// surface's own header replaces this file.
#include "platform/controls/Form.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "propctrl/LightDesigner.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>
namespace designer {
class TDesignSurface : public PropCtrl::TLightDesigner {
public:
  explicit TDesignSurface(platform::TForm& Form) : FForm(Form) { SetForm(&Form); }
  platform::TForm& Form() const { return FForm; }
  std::vector<platform::TComponent*> Selection() const { return {&FForm}; }
  void Select(platform::TComponent*, bool = false) {}
  void SelectAll() {}
  std::function<void()> OnSelectionChanged, OnModified;
  std::function<void(const std::string&)> OnStatus;
  void SetDropClass(const platform::TClassInfo* C) { FDrop = C; }
  const platform::TClassInfo* DropClass() const { return FDrop; }
  platform::TComponent* DropComponent(const platform::TClassInfo&) { return nullptr; }
  void DeleteSelection() {}
  void CopySelection() {}
  void CutSelection() {}
  bool Paste() { return false; }
  bool CanUndo() const { return false; }
  bool CanRedo() const { return false; }
  void Undo() {}
  void Redo() {}
  int UndoDepth() const { return 0; }
  int RedoDepth() const { return 0; }
  bool IsModified() const { return FModified; }
  void MarkSaved() { FModified = false; }
  bool FModified = false;
  platform::TForm& FForm;
  const platform::TClassInfo* FDrop = nullptr;
};
inline std::unique_ptr<platform::TForm> ReadDesignForm(std::string_view Text) {
  std::unique_ptr<platform::TComponent> C(platform::ReadComponentFromText(Text));
  auto* F = dynamic_cast<platform::TForm*>(C.get());
  if (!F) throw platform::EReadError("no form");
  C.release();
  return std::unique_ptr<platform::TForm>(F);
}
inline std::string WriteDesignForm(const platform::TForm& F) {
  return platform::WriteComponentToText(const_cast<platform::TForm*>(&F));
}
} // namespace designer
