// The designer's part of the state dump: its file, the modified mark, the
// history's depth, the selection and the grab handles, the recent files,
// the run, and the designed form's components.
#include "apps/designer/design/DesignSurface.h"
#include "apps/designer/probe/Json.h"
#include "apps/designer/shell/DesignerForm.h"
#include "platform/window/WindowPos.h"

namespace designer {

using namespace platform;

namespace {

// Name: the member's name; nullptr for an element of an array.
void WriteBounds(TJsonWriter& J, const char* Name, const TRect& R) {
  if (Name) J.Key(Name);
  J.BeginObject();
  J.Member("left", R.Left);
  J.Member("top", R.Top);
  J.Member("width", R.Width());
  J.Member("height", R.Height());
  J.EndObject();
}

// The grab handles round the first selected control, in their order
// (top-left, top, top-right, right, bottom-right, bottom, bottom-left,
// left), where they are on the screen.
void WriteHandles(TJsonWriter& J, const TDesignSurface* Surface) {
  J.Key("handles");
  J.BeginArray();
  if (Surface && !Surface->Selection().empty())
    for (HWND H : Surface->GrabHandlesOf(dynamic_cast<TControl*>(Surface->Selection().front())))
      if (TRect R; GetWindowRect(H, R)) WriteBounds(J, nullptr, R);
  J.EndArray();
}

// The components the form owns: name, class, and for a control its
// bounds and the name of its parent.
void WriteComponents(TJsonWriter& J, const TForm& Form) {
  J.Key("components");
  J.BeginArray();
  for (int I = 0; I < Form.ComponentCount(); ++I) {
    TComponent* C = Form.Components(I);
    J.BeginObject();
    J.Member("name", C->GetName());
    J.Member("class", C->ClassType().Name());
    if (auto* Control = dynamic_cast<TControl*>(C)) {
      WriteBounds(J, "bounds",
                  Bounds(Control->GetLeft(), Control->GetTop(), Control->GetWidth(), Control->GetHeight()));
      J.Member("parent", Control->GetParent() ? Control->GetParent()->GetName() : std::string());
    }
    J.EndObject();
  }
  J.EndArray();
}

} // namespace

void TDesignerForm::WriteState(TJsonWriter& J) const {
  J.Key("designer");
  J.BeginObject();
  J.Member("fileName", FFileName);
  J.Member("modified", Modified());
  J.Member("status", FStatusText);
  J.Member("undoDepth", FSurface ? FSurface->UndoDepth() : 0);
  J.Member("redoDepth", FSurface ? FSurface->RedoDepth() : 0);
  J.Member("dropClass", FSurface && FSurface->DropClass() ? FSurface->DropClass()->Name() : std::string());
  J.Key("selection");
  J.BeginArray();
  if (FSurface)
    for (TComponent* C : FSurface->Selection()) J.String(C->GetName());
  J.EndArray();
  WriteHandles(J, FSurface);
  J.Key("recent");
  J.BeginArray();
  for (const std::string& F : FRecent.Files()) J.String(F);
  J.EndArray();
  J.Member("running", FRunForm != nullptr);
  if (FRunForm) {
    J.Member("runForm", FRunForm->GetName());
    TRect R;
    if (FRunForm->HandleAllocated() && GetWindowRect(FRunForm->Handle(), R)) WriteBounds(J, "runScreen", R);
  }
  if (FDesigned) {
    J.Member("form", FDesigned->GetName());
    WriteComponents(J, *FDesigned);
  }
  J.EndObject();
}

} // namespace designer
