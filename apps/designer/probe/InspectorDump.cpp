/*
 * Writes the property inspector's rows and the visible message boxes as members of a JSON object
 * that the caller has already opened. Both functions write a key and then an array, which stays
 * empty when there is nothing to list.
 */
#include "apps/designer/probe/InspectorDump.h"

#include "apps/designer/probe/Json.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"

namespace designer {

using namespace platform;

void WriteInspector(TJsonWriter& J, PropCtrl::TPropListBox& List) {
  J.Member("columnWidth", int{List.GetColumnWidth()});
  J.Member("selectedRow", List.GetItemIndex());
  J.Key("rows");
  J.BeginArray();
  for (int I = 0; I < List.GetItems()->Count(); ++I) {
    J.BeginObject();
    J.Member("name", List.GetItems()->Strings(I));
    std::string Value;
    if (TPropertyEditor* P = List.GetProps(I)) {
      try {
        // Fetched before the member is written, so a property that throws still gets a complete
        // row with an error text; a row without an editor gets an empty value.
        Value = P->GetValue();
      } catch (...) {
        Value = "(*ERROR*)";
      }
    }
    J.Member("value", Value);
    J.Member("level", int{List.GetItemInfo(I).Level});
    J.Member("expanded", List.GetExpanded(I));
    J.EndObject();
  }
  J.EndArray();
}

void WriteMessageBoxes(TJsonWriter& J) {
  J.Key("messageBoxes");
  J.BeginArray();
  EnumWindows([&](HWND W) {
    if (IsWindowVisible(W) && GetClassName(W) == "ZelmarMessageBox") {
      TRect R;
      GetWindowRect(W, R);
      J.BeginObject();
      J.Member("caption", GetWindowText(W));
      J.Member("left", R.Left);
      J.Member("top", R.Top);
      J.EndObject();
    }
    // Returning true keeps the enumeration going, so several open boxes are all listed.
    return true;
  });
  J.EndArray();
}

} // namespace designer
