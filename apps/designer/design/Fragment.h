#pragma once
// A piece of form-file text that holds components (what a designer copies):
// one or more "object Name: TClass ... end" blocks one after another.
// Scanning finds the names it declares; renaming gives some of them new
// names, in their declarations and where the text refers to them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace designer {

struct TFragmentObject {
  std::string Name;
  std::string ClassName;
  int Depth = 0; // 0: a block of the piece itself
};

// The objects Text declares, in text order; EReadError when Text is not
// such a piece (the message names the line and column).
std::vector<TFragmentObject> ScanFragment(std::string_view Text);
// Text with the names of Renames (old name, letter case ignored, to new
// name) replaced where they are declared and where a value names them.
std::string RenameInFragment(std::string_view Text, const std::map<std::string, std::string>& Renames);

} // namespace designer
