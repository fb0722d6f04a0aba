#pragma once
// Form-file resources: the layout of a form class, a form-file text
// registered under the class's name (letter case ignored, as "TSTREDITDLG"
// names TStrEditDlg). A class built from one reads it in its constructor:
//
//   TStrEditDlg::TStrEditDlg(TComponent* AOwner) : TForm(AOwner) {
//     InitInheritedComponent(*this, ClassInfo());
//   }
//
// The body of the constructor is the place: there the class's own fields
// exist (a base-class constructor would see them overwritten by their
// initialisers afterwards) and ClassType() is the class itself. Reading
// creates the components, binds the class's published fields to them by
// name and its event handlers by name to its published methods (Published.h),
// then calls Loaded, which raises a form's OnCreate.

#include "platform/core/ClassInfo.h"

#include <string>
#include <string_view>

namespace platform {

class TComponent;

// Registering a name again replaces its text.
void RegisterFormResource(std::string_view Name, std::string Text);
void UnRegisterFormResource(std::string_view Name);
// The text registered under Name, or nullptr.
const std::string* FindFormResource(std::string_view Name);

// Reads the resource of Class's name into Instance. EResNotFound naming the
// resource when none is registered; EReadError when the text does not
// match the class (another class named, an unknown property or handler, a
// component of the wrong class for a field, a field left without one),
// after which every component the read created is gone again.
void InitInheritedComponent(TComponent& Instance, const TClassInfo& Class);

} // namespace platform
