#pragma once
// zelmar-designer's own modes (the showcase is Program.cpp's): the
// designer, a run of one form file, and their pictures.

#include <string>
#include <vector>

namespace designer {

// The designer as the application's main form, designing FormFile (empty:
// the start form of the shipped forms; none shipped: a new form).
void CreateDesigner(const std::string& FormFile);

// The form of FormFile, live, as the application's main form: the program
// ends when it closes. Raises what reading the file raises.
void CreateRunForm(const std::string& FormFile);

// Headless pictures into Dir: the designer's window (Designer.png), the
// designed form as the designer frames it (DesignedForm.png) and the same
// form running (RunForm.png). Returns the paths in that order. The recent
// files are not touched.
std::vector<std::string> RenderDesigner(const std::string& Dir, const std::string& FormFile);

} // namespace designer
