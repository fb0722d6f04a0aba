#pragma once
// The form files shipped with zelmar-designer (apps/designer/forms/): in
// the share folder of an installed program (<prefix>/share/zelmar/forms,
// found from the program's own place), else in the source tree the
// program was built from.

#include <string>

namespace designer {

// The folder, or "" when neither place holds it.
std::string ShippedFormsFolder();
// The form the designer opens when the command line names none: the
// example form, or the welcome form where the example form is not shipped.
std::string StartFormFile();

} // namespace designer
