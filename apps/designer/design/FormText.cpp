#include "apps/designer/design/FormText.h"

#include "apps/designer/design/DesignSurface.h"
#include "platform/core/ClassesConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/Strings.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Writer.h"

namespace designer {

using namespace platform;

namespace {

// The root's own lines are those indented by one level before its first
// nested object.
std::string WithoutRootLine(const std::string& Text, std::string_view Line) {
  const std::string Wanted = "\n  " + std::string(Line) + "\n";
  const std::size_t FirstObject = Text.find("\n  object ");
  const std::size_t At = Text.find(Wanted);
  if (At == std::string::npos || (FirstObject != std::string::npos && At > FirstObject)) return Text;
  return Text.substr(0, At + 1) + Text.substr(At + Wanted.size());
}

bool IsKeptProperty(const TPropInfo& P) {
  return SameText(P.Name(), "Name") || SameText(P.Name(), "Left") || SameText(P.Name(), "Top") ||
         SameText(P.Name(), "Visible");
}

constexpr int MaxDepth = 4;

bool SameValue(const TObject& A, const TObject& B, const TPropInfo& P) {
  switch (P.Kind()) {
  case tkFloat: return GetFloatProp(&A, &P) == GetFloatProp(&B, &P);
  case tkString:
  case tkLString:
  case tkWString: return GetStrProp(&A, &P) == GetStrProp(&B, &P);
  case tkInteger:
  case tkChar:
  case tkWChar:
  case tkEnumeration:
  case tkSet: return GetOrdProp(&A, &P) == GetOrdProp(&B, &P);
  default: return true;
  }
}

void CopyProperty(TObject& Target, const TObject& Source, const TPropInfo& P) {
  switch (P.Kind()) {
  case tkFloat: SetFloatProp(&Target, &P, GetFloatProp(&Source, &P)); return;
  case tkString:
  case tkLString:
  case tkWString: SetStrProp(&Target, &P, GetStrProp(&Source, &P)); return;
  default: SetOrdProp(&Target, &P, GetOrdProp(&Source, &P)); return;
  }
}

// Gives Target's published properties Source's values where they differ:
// setting an equal value may still change what depends on it (a control's
// ShowHint its ParentShowHint). Component references are cleared.
void ResetObject(TObject& Target, const TObject& Source, int Depth) {
  for (const TPropInfo* P : GetPropList(&Target)) {
    if (Depth == 0 && IsKeptProperty(*P)) continue;
    try {
      if (P->Kind() == tkClass) {
        TObject* Value = GetObjectProp(&Target, P);
        if (!Value) continue;
        if (dynamic_cast<TComponent*>(Value)) {
          if (P->Writable()) SetObjectProp(&Target, P, nullptr);
        } else if (auto* Lines = dynamic_cast<TStrings*>(Value)) {
          const auto* From = dynamic_cast<const TStrings*>(GetObjectProp(&Source, P));
          if (From && Lines->Text() != From->Text()) Lines->Assign(From);
        } else if (const TObject* From = GetObjectProp(&Source, P); From && Depth < MaxDepth) {
          ResetObject(*Value, *From, Depth + 1);
        }
      } else if (P->Kind() == tkMethod) {
        if (P->Writable()) SetMethodProp(&Target, P, GetMethodProp(&Source, P));
      } else if (P->Writable() && !SameValue(Target, Source, *P)) {
        CopyProperty(Target, Source, *P);
      }
    } catch (const Exception&) {
      // A value a fresh form cannot hand over stays; the text sets it
      // when it differs from the default.
    }
  }
}

// The form's published properties as a new form of its class has them,
// but for what names, places and shows it.
void ResetProperties(TForm& Form) {
  std::unique_ptr<TComponent> Fresh(Form.ClassType().CreateComponent(nullptr));
  ResetObject(Form, *Fresh, 0);
}

} // namespace

std::string DesignText(const TForm& Form) {
  return WithoutRootLine(WriteComponentToText(const_cast<TForm*>(&Form)), "Visible = True");
}

std::string FragmentText(const TForm& Form, const std::vector<TComponent*>& Components) {
  return TWriter().WriteFragment(const_cast<TForm*>(&Form), Components);
}

void RereadForm(TForm& Form, std::string_view Text) {
  const bool Visible = Form.GetVisible();
  const TRect Place = Form.BoundsRect();
  Form.DestroyComponents();
  ResetProperties(Form);
  ReadRootFromText(Text, &Form);
  Form.SetVisible(Visible);
  Form.SetBounds(Place.Left, Place.Top, Form.GetWidth(), Form.GetHeight());
}

std::unique_ptr<TForm> ReadDesignForm(std::string_view Text) {
  TReader Reader(Text);
  Reader.SetDesigning(true);
  std::unique_ptr<TComponent> Root(Reader.ReadRootComponent(nullptr));
  auto* Form = dynamic_cast<TForm*>(Root.get());
  if (!Form) throw EReadError(Format(SReadPosition.Load(), {1, 1, Format("%s is not a form", {Root->ClassName()})}));
  Root.release();
  return std::unique_ptr<TForm>(Form);
}

std::string WriteDesignForm(const TForm& Form) { return DesignText(Form); }

} // namespace designer
