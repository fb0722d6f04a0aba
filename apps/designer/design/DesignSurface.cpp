/*
 * Keeps the selection, the history and the marks of one designed form in step. A change edits the
 * live form and ends in Changed, which places the marks anew, pushes the form's text and the
 * selected names as a step and tells OnModified; Undo and Redo go the other way through Restore.
 * FSelection never holds the form: an empty one stands for it, and Selection() fills it in. TWatch
 * takes destroyed components out of it. Two counters steer the notices: FQuiet silences TWatch
 * while components die in bulk, and FChanging keeps a new selection out of the step before the
 * change.
 */
#include "apps/designer/design/DesignSurface.h"

#include "apps/designer/design/DesignHistory.h"
#include "apps/designer/design/DesignMouse.h"
#include "apps/designer/design/FormText.h"
#include "apps/designer/design/GrabHandles.h"
#include "apps/designer/design/NonVisualBoxes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Published.h"
#include "platform/core/SysUtils.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"

#include <algorithm>

namespace designer {

using namespace platform;

// Forgets selected components as they are destroyed, whoever destroys them.
class TDesignSurface::TWatch : public TComponent {
public:
  explicit TWatch(TDesignSurface& Surface) : TComponent(nullptr), FSurface(Surface) {}

protected:
  // Reached for components that were given to FreeNotification. The component is already being
  // destroyed here, so its pointer is only compared and passed on as a key, not used.
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // FBoxes is null until the constructor makes it and again once the destructor has reset it.
    if (FSurface.FBoxes) FSurface.FBoxes->Forget(AComponent);
    auto& S = FSurface.FSelection;
    const auto It = std::find(S.begin(), S.end(), AComponent);
    if (It == S.end()) return;
    S.erase(It);
    if (FSurface.FQuiet == 0) FSurface.SelectionChanged();
  }

private:
  TDesignSurface& FSurface;
};

const TClassInfo& TDesignSurface::ClassInfo() { return ClassInfoOf<TDesignSurface, TFormDesigner>("TDesignSurface"); }

TDesignSurface::TDesignSurface(TForm& Form) : FForm(Form), FWatch(std::make_unique<TWatch>(*this)) {
  SetForm(&FForm);
  FForm.SetDesigning(true);
  FForm.SetDesigner(this);
  // Walks the tree of windowed controls level by level. The vector grows while it is read, so the
  // loop goes by index; iterators would not survive push_back.
  std::vector<TWinControl*> Windowed{&FForm};
  for (std::size_t I = 0; I < Windowed.size(); ++I) {
    QuietNativeChildren(*Windowed[I]);
    for (int C = 0; C < Windowed[I]->ControlCount(); ++C)
      if (auto* W = dynamic_cast<TWinControl*>(Windowed[I]->Controls(C))) Windowed.push_back(W);
  }
  // The form as it stands is the first step, with nothing selected; the first Undo returns to it.
  // It has to exist before any SelectionChanged, which writes into it.
  FHistory = std::make_unique<TDesignHistory>(TDesignHistory::TStep{DesignText(FForm), {}});
  FHandles = std::make_unique<TGrabHandles>(*this);
  FBoxes = std::make_unique<TNonVisualBoxes>(*this);
  FMouse = std::make_unique<TDesignMouse>(*this);
  MarksMoved();
  FForm.Invalidate(); // the grid
}

// The mouse, handles and boxes hold a reference to the surface, so they go while it is still
// whole. The hook is taken off only if it is still this one, as another surface may have put its
// own there.
TDesignSurface::~TDesignSurface() {
  FMouse.reset();
  FHandles.reset();
  FBoxes.reset();
  if (FForm.Designer() == this) FForm.SetDesigner(nullptr);
  FForm.Invalidate();
}

// ---- marks ----------------------------------------------------------------

TRect TDesignSurface::FormRect(const TControl& Control) const {
  // A control's position counts from its parent, which for a child of the form is already the
  // form's client area. Deeper ones are converted by way of the screen.
  TPoint P{Control.GetLeft(), Control.GetTop()};
  if (const TWinControl* Parent = Control.GetParent(); Parent && Parent != &FForm)
    P = FForm.ScreenToClient(Parent->ClientToScreen(P));
  return Bounds(P.X, P.Y, Control.GetWidth(), Control.GetHeight());
}

void TDesignSurface::Watch(TComponent* Component) { Component->FreeNotification(FWatch.get()); }

void TDesignSurface::MarksMoved() {
  if (FHandles) FHandles->Update();
  if (FBoxes) FBoxes->Update();
}

std::vector<HWND> TDesignSurface::GrabHandlesOf(const TControl* Control) const { return FHandles->HandlesOf(Control); }

HWND TDesignSurface::BoxOf(const TComponent* Component) const { return FBoxes->BoxOf(Component); }

TRect TDesignSurface::BandRect() const { return FMouse->BandRect(); }

// ---- selection ------------------------------------------------------------

std::vector<TComponent*> TDesignSurface::Selection() const {
  if (FSelection.empty()) return {&FForm};
  return FSelection;
}

bool TDesignSurface::IsSelected(const TComponent* Component) const {
  return std::find(FSelection.begin(), FSelection.end(), Component) != FSelection.end();
}

void TDesignSurface::Select(TComponent* Component, bool Add) {
  // What the form does not own cannot be selected: a plain Select of it, of the form or of nullptr
  // clears the selection, while with Add it leaves the selection alone.
  if (!Component || Component == &FForm || Component->Owner() != &FForm) {
    if (!Add) SetSelection({});
    return;
  }
  std::vector<TComponent*> Next;
  if (Add) {
    Next = FSelection;
    if (const auto It = std::find(Next.begin(), Next.end(), Component); It != Next.end())
      Next.erase(It);
    else
      Next.push_back(Component);
  } else {
    Next = {Component};
  }
  SetSelection(Next);
}

void TDesignSurface::SelectAll() {
  std::vector<TComponent*> All;
  for (int I = 0; I < FForm.ComponentCount(); ++I) All.push_back(FForm.Components(I));
  SetSelection(All);
}

// Keeps the given order and drops nulls, duplicates, the form and components it does not own. The
// same components in the same order end here without a notice; another order counts as a change.
void TDesignSurface::SetSelection(const std::vector<TComponent*>& Components) {
  std::vector<TComponent*> Next;
  for (TComponent* C : Components)
    if (C && C != &FForm && C->Owner() == &FForm && std::find(Next.begin(), Next.end(), C) == Next.end())
      Next.push_back(C);
  if (Next == FSelection) return;
  FSelection = std::move(Next);
  for (TComponent* C : FSelection) C->FreeNotification(FWatch.get());
  SelectionChanged();
}

// Unlike SetSelection it notifies even when the list comes out the same, since Restore and
// DeleteSelection have cleared the handles and need them placed again. Components must not be
// FSelection itself, which is emptied before the list is read.
void TDesignSurface::ReplaceSelection(const std::vector<TComponent*>& Components) {
  FSelection.clear();
  for (TComponent* C : Components)
    if (C && C != &FForm && C->Owner() == &FForm &&
        std::find(FSelection.begin(), FSelection.end(), C) == FSelection.end()) {
      FSelection.push_back(C);
      C->FreeNotification(FWatch.get());
    }
  SelectionChanged();
}

void TDesignSurface::SelectionChanged() {
  // The selection a change makes belongs to its own step, not the one before.
  if (FChanging == 0) FHistory->SetSelection(SelectionNames());
  MarksMoved();
  if (OnSelectionChanged) OnSelectionChanged();
}

std::vector<std::string> TDesignSurface::SelectionNames() const {
  std::vector<std::string> Names;
  for (TComponent* C : FSelection) Names.push_back(C->GetName());
  return Names;
}

// Looks up the whole parent chain, not just at the direct parent. With a panel and a button
// somewhere inside it selected, only the panel is returned; the button would otherwise be moved
// twice or deleted after its parent took it along.
std::vector<TComponent*> TDesignSurface::TopSelection() const {
  std::vector<TComponent*> Top;
  for (TComponent* C : FSelection) {
    bool Inside = false;
    if (auto* Control = dynamic_cast<TControl*>(C))
      for (TWinControl* P = Control->GetParent(); P && P != &FForm && !Inside; P = P->GetParent())
        Inside = IsSelected(P);
    if (!Inside) Top.push_back(C);
  }
  return Top;
}

// Climbs from the control to the first one the form owns, so a press on an inner part of a
// compound control finds the compound. Gives nullptr when the chain ends outside the form.
TComponent* TDesignSurface::DesignedComponent(TControl* Control) const {
  for (TControl* C = Control; C; C = C->GetParent()) {
    if (C == &FForm) return &FForm;
    if (C->Owner() == &FForm) return C;
  }
  return nullptr;
}

void TDesignSurface::Status(const std::string& Line) {
  if (OnStatus) OnStatus(Line);
}

// ---- changes --------------------------------------------------------------

void TDesignSurface::Changed() {
  MarksMoved();
  // When Push reports no new step, OnModified stays silent.
  if (!FHistory->Push({DesignText(FForm), SelectionNames()})) return;
  if (OnModified) OnModified();
}

void TDesignSurface::Modified() { Changed(); }

bool TDesignSurface::CanUndo() const { return FHistory->UndoDepth() > 0; }
bool TDesignSurface::CanRedo() const { return FHistory->RedoDepth() > 0; }
int TDesignSurface::UndoDepth() const { return FHistory->UndoDepth(); }
int TDesignSurface::RedoDepth() const { return FHistory->RedoDepth(); }
bool TDesignSurface::IsModified() const { return FHistory->IsModified(); }
void TDesignSurface::MarkSaved() { FHistory->MarkSaved(); }

void TDesignSurface::Undo() {
  if (!CanUndo()) return;
  const TDesignHistory::TStep& Step = FHistory->Undo();
  Restore(Step.Text, Step.Selection);
}

void TDesignSurface::Redo() {
  if (!CanRedo()) return;
  const TDesignHistory::TStep& Step = FHistory->Redo();
  Restore(Step.Text, Step.Selection);
}

// Rebuilds the form from Text and finds the selection again by name, because the component
// pointers from before are no longer good. It pushes no step, as the history has already moved.
// Names that are not found are left out.
void TDesignSurface::Restore(const std::string& Text, const std::vector<std::string>& Names) {
  // A copy, since Names may belong to the very step whose selection SelectionChanged rewrites.
  const std::vector<std::string> Wanted = Names;
  // The drag, the handles and the boxes refer to components that the reading replaces, so they are
  // let go first; Cancel still writes bounds to the old ones.
  FMouse->Cancel();
  FHandles->Clear();
  FBoxes->Clear();
  ++FQuiet;
  FSelection.clear();
  try {
    RereadForm(FForm, Text);
  } catch (...) {
    // The count has to come down on a failure too, or TWatch would stay silent from then on.
    --FQuiet;
    throw;
  }
  --FQuiet;
  std::vector<TComponent*> Found;
  for (const std::string& Name : Wanted)
    if (TComponent* C = FForm.FindComponent(Name)) Found.push_back(C);
  ReplaceSelection(Found);
  if (OnModified) OnModified();
}

// ---- names, places and drops ---------------------------------------------

std::string TDesignSurface::UniqueName(const std::string& ClassName) const {
  std::string Base = ClassName;
  // TButton becomes Button; a lone T is kept, since nothing would be left of it.
  if (Base.size() > 1 && (Base[0] == 'T' || Base[0] == 't')) Base.erase(0, 1);
  if (!IsValidIdent(Base)) Base = "Component";
  for (int N = 1;; ++N) {
    const std::string Candidate = Base + std::to_string(N);
    // The form is not among its own components, so its name is compared apart: on a form named
    // Button1 the first button becomes Button2. CompareText ignores case.
    if (!FForm.FindComponent(Candidate) && CompareText(Candidate, FForm.GetName()) != 0) return Candidate;
  }
}

namespace {

// Recognises a group box by its published ButtonStyle property, so it needs no control class; a
// control without that property is none.
bool IsGroupBox(const TControl& Control) {
  const TPropInfo* Style = GetPropInfo(&Control, "ButtonStyle");
  return Style && Style->Kind() == tkEnumeration && SameText(GetEnumProp(&Control, Style), "bsGroupBox");
}

} // namespace

// True only for a TWinControl, which the static_casts in ContainerAt and DropParent rely on;
// nullptr gives false.
bool IsDropContainer(const TControl* Control) {
  const auto* W = dynamic_cast<const TWinControl*>(Control);
  return W && (W->GetControlStyle().Contains(csAcceptsControls) || IsGroupBox(*W));
}

// Goes down from the form as long as the child at the point is an owned container. The point is
// made relative to each one on the way: 50, 40 in the form is 34, 16 in a panel at 16, 24.
TWinControl& TDesignSurface::ContainerAt(TPoint FormPoint) const {
  TWinControl* Container = &FForm;
  TPoint P = FormPoint;
  for (;;) {
    TControl* Child = Container->ControlAtPos(P, true, true);
    if (!Child || Child->Owner() != &FForm || !IsDropContainer(Child)) return *Container;
    P = {P.X - Child->GetLeft(), P.Y - Child->GetTop()};
    Container = static_cast<TWinControl*>(Child);
  }
}

// One selected container takes the drop itself. Otherwise the new control becomes a sibling of the
// first one selected, or goes on the form if that has no parent or is no control.
TWinControl& TDesignSurface::DropParent() const {
  if (FSelection.empty()) return FForm;
  auto* First = dynamic_cast<TControl*>(FSelection.front());
  if (!First) return FForm;
  if (FSelection.size() == 1 && IsDropContainer(First)) return *static_cast<TWinControl*>(First);
  return First->GetParent() ? *First->GetParent() : FForm;
}

namespace {

// Rounds down, not to the nearest line: 15 gives 8 and -3 gives -8. The corner thus lies at most 7
// pixels left of and above the point.
TPoint Snap(TPoint P) {
  const auto Down = [](int V) {
    const int G = TDesignSurface::GridSize;
    return V >= 0 ? V / G * G : -((-V + G - 1) / G * G);
  };
  return {Down(P.X), Down(P.Y)};
}

// The first place on the grid, row by row, where a thing of Size
// overlaps none of Taken.
TPoint FreePlace(const std::vector<TRect>& Taken, int Width, TSize Size) {
  const int G = TDesignSurface::GridSize;
  // Widened so that the first column always fits, even for a thing wider than its parent;
  // otherwise no place would ever be tried.
  Width = std::max(Width, Size.cx + 2 * G);
  // For a thing of 75 by 25 with one like it at 8, 8, the row at 8 is free from X 88 on. If Width
  // is 150, 88 + 75 is too much, and the first free place is 8, 40. When all rows are taken, the
  // thing lands on 8, 8 over the others.
  for (int Y = G; Y < 4096; Y += G)
    for (int X = G; X + Size.cx <= Width; X += G) {
      const TRect R = Bounds(X, Y, Size.cx, Size.cy);
      const bool Free = std::none_of(Taken.begin(), Taken.end(), [&](const TRect& T) {
        TRect Common;
        return IntersectRect(Common, R, T);
      });
      if (Free) return {X, Y};
    }
  return {G, G};
}

} // namespace

TComponent* TDesignSurface::DropComponent(const TClassInfo& Class) {
  TSize Size{TNonVisualBoxes::Size, TNonVisualBoxes::Size};
  bool Visual = false;
  { // the size comes from the class
    // An instance without an owner, made just to be measured and destroyed at the end of the
    // block.
    std::unique_ptr<TComponent> Sample(Class.CreateComponent(nullptr));
    if (auto* C = dynamic_cast<TControl*>(Sample.get())) {
      Size = {C->GetWidth(), C->GetHeight()};
      Visual = true;
    }
  }
  TWinControl& Parent = Visual ? DropParent() : FForm;
  std::vector<TRect> Taken;
  for (int I = 0; I < Parent.ControlCount(); ++I) Taken.push_back(Parent.Controls(I)->BoundsRect());
  // The boxes of components that are no controls are not among the form's child controls, so they
  // are added by hand.
  if (&Parent == &FForm)
    for (int I = 0; I < FForm.ComponentCount(); ++I)
      if (const TComponent* C = FForm.Components(I); TNonVisualBoxes::IsBoxed(*C))
        Taken.push_back(Bounds(C->DesignLeft(), C->DesignTop(), TNonVisualBoxes::Size, TNonVisualBoxes::Size));
  return DropComponent(Class, Parent, FreePlace(Taken, Parent.ClientWidth(), Size));
}

TComponent* TDesignSurface::DropComponent(const TClassInfo& Class, TWinControl& Parent, TPoint At) {
  // Keeps ReplaceSelection below from writing the new component into the step before the drop;
  // Changed then records form and selection together.
  const TChanging Guard(FChanging);
  std::unique_ptr<TComponent> Made(Class.CreateComponent(&FForm));
  Made->SetName(UniqueName(Class.Name()));
  TComponent* Result = Made.get();
  if (auto* Control = dynamic_cast<TControl*>(Result)) {
    const TPoint P = Snap(At);
    // At least one grid step each way, so the snapped control still covers the point of the press.
    Control->SetBounds(P.X, P.Y, std::max(Control->GetWidth(), GridSize), std::max(Control->GetHeight(), GridSize));
    Control->SetParent(&Parent);
    if (auto* W = dynamic_cast<TWinControl*>(Control); W && W->HandleAllocated()) QuietNativeChildren(*W);
  } else {
    // Its box stands on the form, wherever the press was.
    const TPoint P = Snap(&Parent == &FForm ? At : FForm.ScreenToClient(Parent.ClientToScreen(At)));
    Result->SetDesignPosition(P.X, P.Y);
  }
  // Until here a throw destroys the half-made component; from now on it belongs to the form, its
  // owner.
  Made.release();
  ReplaceSelection({Result});
  Changed();
  Status("Dropped " + Result->GetName());
  return Result;
}

void TDesignSurface::DeleteSelection() {
  const std::vector<TComponent*> Doomed = TopSelection();
  if (Doomed.empty()) return;
  const TChanging Guard(FChanging);
  FMouse->Cancel();
  FHandles->Clear();
  TComponent* Next = &FForm;
  // The next selection is the container of the first one deleted. No ancestor of a top component
  // is selected, so it is not among the doomed.
  if (auto* Control = dynamic_cast<TControl*>(Doomed.front()); Control && Control->GetParent())
    Next = DesignedComponent(Control->GetParent());
  ++FQuiet;
  for (TComponent* C : Doomed) {
    // Deleting one component may destroy another on the list. TWatch has then taken that one out
    // of FSelection, so a pointer no longer found there is dead and must not be deleted again.
    const auto It = std::find(FSelection.begin(), FSelection.end(), C);
    if (It != FSelection.end()) delete C;
  }
  --FQuiet;
  ReplaceSelection({Next});
  Changed();
}

// ---- the designer interface ----------------------------------------------

std::string TDesignSurface::GetMethodName(const TMethod&) { return {}; }

void TDesignSurface::GetMethods(const TTypeInfo&, const TGetStrProc&) {}

void TDesignSurface::GetSelections(TComponentList& List) {
  for (TComponent* C : Selection()) List.Add(C);
}

// An Instance that is no component becomes nullptr in the cast, which clears the selection.
void TDesignSurface::SelectComponent(TPersistent* Instance) { Select(dynamic_cast<TComponent*>(Instance)); }

// Entries that are no components are skipped; SetSelection sifts out the rest.
void TDesignSurface::SetSelections(const TComponentList& List) {
  std::vector<TComponent*> Components;
  for (int I = 0; I < List.Count(); ++I)
    if (auto* C = dynamic_cast<TComponent*>(List.Items(I))) Components.push_back(C);
  SetSelection(Components);
}

void TDesignSurface::GetComponentNames(const TTypeInfo& TypeData, const TGetStrProc& Proc) {
  GetRootComponentNames(&FForm, TypeData, Proc);
}

TComponent* TDesignSurface::GetComponent(const std::string& Name) { return FindRootComponent(&FForm, Name); }

std::string TDesignSurface::GetComponentName(TComponent* Component) {
  return Component ? Component->GetNamePath() : std::string();
}

} // namespace designer
