#pragma once
// The example form's form file (forms/ExampleForm.zfm): its text as the
// program carries it, where the file itself is, and the registrations that
// let a reader make the form from it.

#include <filesystem>
#include <string_view>

namespace designer {

// The text of the form file, embedded in the program when it was built.
std::string_view ExampleFormText();
// The form file to open: the source tree's while the program runs from
// its build tree, else the installed one (under the data folder's
// zelmar/forms, under the prefix the program lies in or the one it was
// built for); empty when there is none.
std::filesystem::path ExampleFormFile();
// The same for the program file Program.
std::filesystem::path ExampleFormFileFor(const std::filesystem::path& Program);
// Registers the classes the form file names (the program's own and the
// platform's and package's controls it uses) and the text as the form
// resource of TExampleForm. Harmless to call again.
void RegisterExampleForm();

} // namespace designer
