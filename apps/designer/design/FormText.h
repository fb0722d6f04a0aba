#pragma once
// The designed form as text: writing it (and pieces of it) and reading a
// text back into the same form.

#include "platform/controls/Form.h"

#include <string>
#include <string_view>
#include <vector>

namespace designer {

// The form's text without its showing in the designer: the root's
// Visible is not part of the design.
std::string DesignText(const platform::TForm& Form);
// Components of the form, one after another as they stand in its text.
std::string FragmentText(const platform::TForm& Form, const std::vector<platform::TComponent*>& Components);
// Replaces the form's components and properties by those of Text (the
// form's own text of an earlier moment); the form keeps its parent, place
// and showing. EReadError leaves the form as far as it was read.
void RereadForm(platform::TForm& Form, std::string_view Text);

} // namespace designer
