#pragma once
// TDesignSurface: designs one form. It puts the form and the components it
// owns in the design state (csDesigning), takes the mouse and keys of its
// controls through the form's design hook, and keeps the selection with
// its grab handles, the 8-pixel grid, the clipboard and the undo history.
//
// Mouse: a press on a control selects it (Shift toggles it in the
// selection); dragging it moves the selection, dragging a grab handle sizes
// the control, both on the grid unless Alt is down; a press on the ground
// of the form or of a container starts a rubber band that selects the
// controls it touches in that container. With a drop class set, the press
// drops one there instead. Keys (held by the designed form): Ctrl+arrows
// move the selection a pixel, Shift+arrows size it a pixel, Delete
// deletes, Escape lets a drop class go or else selects the container
// (during a drag it puts things back), Tab and Shift+Tab the next and
// previous component beside the selected one, Ctrl+C, X, V, Z, Y and A
// copy, cut, paste, undo, redo and select all. The designed form never
// hands the focus on by itself: a shortcut of the program's menu does.
//
// Every change (drop, move, size, delete, paste, a property edit reported
// through Modified) is one step of the history: the form's text after it.
// Undo and Redo read a step's text back into the same form, so pointers to
// the form stay valid, and select again by name what was selected.

#include "platform/controls/DesignHook.h"
#include "platform/controls/Form.h"
#include "platform/design/DesignIntf.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace designer {

class TDesignHistory;
class TDesignMouse;
class TGrabHandles;
class TNonVisualBoxes;

class TDesignSurface : public platform::TFormDesigner, public platform::TDesignHook {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // Form: the designed root, not owned; it stays valid for the surface's
  // life (undo and redo re-read its contents in place).
  explicit TDesignSurface(platform::TForm& Form);
  ~TDesignSurface() override; // takes its hook off the form
  TDesignSurface(const TDesignSurface&) = delete;
  TDesignSurface& operator=(const TDesignSurface&) = delete;

  platform::TForm& Form() const { return FForm; }

  // The selection, in order; never empty: the form itself when nothing
  // else is selected.
  std::vector<platform::TComponent*> Selection() const;
  // Selects Component alone, or with Add toggles it in the selection.
  void Select(platform::TComponent* Component, bool Add = false);
  void SelectAll();
  // The selection as a whole; components outside the form are left out.
  void SetSelection(const std::vector<platform::TComponent*>& Components);

  // One listener each, the shell.
  std::function<void()> OnSelectionChanged;
  std::function<void()> OnModified;
  // A line for the status bar.
  std::function<void(const std::string&)> OnStatus;
  // A key at the designed form offered to what holds it first (the way out
  // of the form, Tab staying in it); true when taken.
  std::function<bool(platform::WORD Key, platform::TShiftState Shift)> OnHostKey;
  // Gives the keyboard to the designed form.
  void TakeKeys();
  // Gives the keyboard to the designed form.

  // The palette: the next left press on the form or on a container drops
  // one of Class there; nullptr cancels. DropComponent does it at once: at
  // the next free place of the selected container, or at At (client
  // coordinates of Parent). The new component is named after its class
  // (UniList1), sized by its class, selected, and is one step.
  void SetDropClass(const platform::TClassInfo* Class) { FDropClass = Class; }
  const platform::TClassInfo* DropClass() const { return FDropClass; }
  platform::TComponent* DropComponent(const platform::TClassInfo& Class);
  platform::TComponent* DropComponent(const platform::TClassInfo& Class, platform::TWinControl& Parent,
                                      platform::TPoint At);

  // The Edit menu.
  void DeleteSelection();
  void CopySelection(); // the selection as form-file text on the clipboard
  void CutSelection();
  // False, saying why through OnStatus, when the clipboard holds no
  // components.
  bool Paste();
  std::string SelectionText() const;
  bool PasteText(std::string_view Text);
  bool CanUndo() const;
  bool CanRedo() const;
  void Undo();
  void Redo();
  int UndoDepth() const;
  int RedoDepth() const;

  // Whether the design differs from the last MarkSaved (undoing back to it
  // clears the mark).
  bool IsModified() const;
  void MarkSaved();

  // A unique name under the form for a new component of ClassName:
  // "TButton" gives "Button1", or the next number free.
  std::string UniqueName(const std::string& ClassName) const;
  // The selected container a drop without a place goes into.
  platform::TWinControl& DropParent() const;
  // The container at a point of the form's client area (the form or the
  // innermost container control there).
  platform::TWinControl& ContainerAt(platform::TPoint FormPoint) const;

  // ---- the design hook
  bool IsDesignMsg(platform::TControl* Sender, platform::TMessage& Message) override;
  void PaintGrid(platform::TWinControl& Sender, platform::TDeviceContext* DC) override;

  // ---- the designer interface
  void Modified() override;
  // Event handlers: the published methods of the designed form's class
  // (DesignMethods.cpp); none is made or renamed (EPropertyError).
  platform::TMethod CreateMethod(const std::string& Name, const platform::TTypeInfo& TypeData) override;
  std::string GetMethodName(const platform::TMethod& Method) override;
  void GetMethods(const platform::TTypeInfo& TypeData, const platform::TGetStrProc& Proc) override;
  bool MethodExists(const std::string& Name) override;
  void RenameMethod(const std::string& CurName, const std::string& NewName) override;
  void ShowMethod(const std::string& Name) override;
  void GetSelections(platform::TComponentList& List) override;
  void SelectComponent(platform::TPersistent* Instance) override;
  void SetSelections(const platform::TComponentList& List) override;
  void GetComponentNames(const platform::TTypeInfo& TypeData, const platform::TGetStrProc& Proc) override;
  platform::TComponent* GetComponent(const std::string& Name) override;
  std::string GetComponentName(platform::TComponent* Component) override;
  platform::TComponent* GetRoot() override { return &FForm; }

  // The grid's step in pixels.
  static constexpr int GridSize = 8;

  // A control's place in the form's client coordinates.
  platform::TRect FormRect(const platform::TControl& Control) const;
  // The marks over the form: the grab handles round Control (in handle
  // order, empty when it has none), the box of a component that is no
  // control, the rubber band while one is drawn (empty otherwise).
  std::vector<platform::HWND> GrabHandlesOf(const platform::TControl* Control) const;
  platform::HWND BoxOf(const platform::TComponent* Component) const;
  platform::TRect BandRect() const;

private:
  friend class TDesignMouse;
  friend class TGrabHandles;
  friend class TNonVisualBoxes;
  class TWatch;

  // A press on Component (selected or not), on a grab handle of Control.
  void PressComponent(platform::TComponent* Component, platform::TPoint Screen, bool Shift, bool Ctrl);
  void PressHandle(platform::TControl& Control, int Handle, platform::TPoint Screen);
  // The designed form's window takes the keyboard.
  // Things moved or the selection changed: the marks follow.
  void MarksMoved();
  // Component's destruction is told to the surface.
  void Watch(platform::TComponent* Component);

  // A change is done: one step of history, handles placed, OnModified.
  void Changed();
  void SelectionChanged();
  // Sets the selection and tells, whether it changed or not.
  void ReplaceSelection(const std::vector<platform::TComponent*>& Components);
  void PlaceApart(const std::vector<platform::TComponent*>& Pasted);
  void PlaceBoxesApart(const std::vector<platform::TComponent*>& Pasted);
  void Status(const std::string& Line);
  // The component of the form a designing control stands for (the
  // control itself, or the owner-drawn part's owner), or nullptr.
  platform::TComponent* DesignedComponent(platform::TControl* Control) const;
  bool IsSelected(const platform::TComponent* Component) const;
  // The selection without the form and without components whose parent is
  // selected too (those move and go with it).
  std::vector<platform::TComponent*> TopSelection() const;
  void Restore(const std::string& Text, const std::vector<std::string>& Names);
  std::vector<std::string> SelectionNames() const;
  bool HandleKey(platform::TMessage& Message);
  void NudgeSelection(int DX, int DY, int DW, int DH);
  void SelectNeighbour(bool Forward);
  void SelectParent();

  platform::TForm& FForm;
  std::vector<platform::TComponent*> FSelection;
  std::unique_ptr<TWatch> FWatch;
  const platform::TClassInfo* FDropClass = nullptr;
  std::unique_ptr<TDesignHistory> FHistory;
  std::unique_ptr<TGrabHandles> FHandles;
  std::unique_ptr<TNonVisualBoxes> FBoxes;
  std::unique_ptr<TDesignMouse> FMouse;
  int FQuiet = 0;    // while above 0, destroyed components leave the selection silently
  int FChanging = 0; // while above 0, a change is being made
};

// Counts a change being made for as long as it lives.
class TChanging {
public:
  explicit TChanging(int& Count) : FCount(Count) { ++FCount; }
  ~TChanging() { --FCount; }
  TChanging(const TChanging&) = delete;
  TChanging& operator=(const TChanging&) = delete;

private:
  int& FCount;
};

// Whether a control takes controls dropped or pasted into it: the form,
// a panel, a group box, anything with csAcceptsControls.
bool IsDropContainer(const platform::TControl* Control);

// Form-file text <-> a form in the design state.
// A new root of the class the text names, in the design state from the
// start and not shown (a root's "Visible = True" is left out: the designer
// shows the form where it frames it); EReadError (its message names the line and column) for a text
// that is not a form file, names an unregistered class or a root that is
// not a form, with nothing left behind.
std::unique_ptr<platform::TForm> ReadDesignForm(std::string_view Text);
std::string WriteDesignForm(const platform::TForm& Form);

} // namespace designer
