#pragma once
// From a font name to an installed font file. The classic names that forms
// use ("MS Sans Serif", "Arial", "Courier New", "Times New Roman", ...) map
// to the DejaVu families of Debian's fonts-dejavu-core; other names fall
// back to DejaVu Sans. Fonts are looked up in the package's own font
// directory through a font configuration of our own, not the machine's
// (whose rules and extra fonts differ from machine to machine), so the
// same text has the same size everywhere. Nothing falls back to "whatever
// there is": when the face needed is missing, resolving raises
// EInvalidGraphicOperation naming the package to install.

#include <fontconfig/fontconfig.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where Debian's fonts-dejavu-core puts its files.
inline constexpr const char* FontDirectory = "/usr/share/fonts/truetype/dejavu";

struct TFontFile {
  std::string Path;
  int Index = 0;
  std::string Family;
  // The file lacks the weight or slant asked for; drawing makes it up.
  bool SynthesizeBold = false;
  bool SynthesizeItalic = false;
};

// The family a name stands for: "DejaVu Sans" for "MS Sans Serif",
// the name itself for a name that is not a classic one.
std::string MapFontFamily(std::string_view Name);

// The file of Name in the weight and slant asked for. Config is the font
// configuration to search (nullptr: the project's, over FontDirectory).
TFontFile ResolveFontFile(std::string_view Name, bool Bold, bool Italic, FcConfig* Config = nullptr);

// The families the font configuration holds (nullptr: the project's),
// sorted, each by its first name: the names a font dialog offers. The
// classic names are not among them; they keep mapping to these.
std::vector<std::string> InstalledFontFamilies(FcConfig* Config = nullptr);

// Raises EInvalidGraphicOperation unless the default face can be found:
// for programs that want the error at start rather than at the first text.
void CheckFontsInstalled();

} // namespace platform
