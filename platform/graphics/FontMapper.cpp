/*
 * Turns a font name into a font file. The alias table first maps the name to a family, then
 * fontconfig proposes its nearest match, and that match counts only if it carries the wanted
 * family name and a file path. A failed match either raises or is retried once with the default
 * sans family, depending on the name. Every search given no configuration shares one that is built
 * on first use.
 */
#include "platform/graphics/FontMapper.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <memory>

namespace platform {
namespace {

constexpr const char* SansFamily = "DejaVu Sans";
constexpr const char* MonoFamily = "DejaVu Sans Mono";
constexpr const char* SerifFamily = "DejaVu Serif";
constexpr const char* FontPackage = "fonts-dejavu-core";

struct TFamilyAlias {
  const char* Name;
  const char* Family;
};

// Listing a name here also makes it strict: IsClassicName then turns a missing family into an
// error instead of a fallback to the sans family.
constexpr TFamilyAlias ClassicFamilies[] = {
    {"MS Sans Serif", SansFamily},  {"Microsoft Sans Serif", SansFamily},
    {"MS Shell Dlg", SansFamily},   {"MS Shell Dlg 2", SansFamily},
    {"Arial", SansFamily},          {"Tahoma", SansFamily},
    {"Verdana", SansFamily},        {"Segoe UI", SansFamily},
    {"Helvetica", SansFamily},      {"System", SansFamily},
    {"Small Fonts", SansFamily},    {"Sans", SansFamily},
    {"Courier New", MonoFamily},    {"Courier", MonoFamily},
    {"Fixedsys", MonoFamily},       {"Terminal", MonoFamily},
    {"Lucida Console", MonoFamily}, {"Consolas", MonoFamily},
    {"Monospace", MonoFamily},      {"Times New Roman", SerifFamily},
    {"Times", SerifFamily},         {"MS Serif", SerifFamily},
    {"Georgia", SerifFamily},       {"Serif", SerifFamily},
};

struct TPatternDeleter {
  void operator()(FcPattern* P) const { FcPatternDestroy(P); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;

bool IsClassicName(std::string_view Name) {
  for (const TFamilyAlias& Alias : ClassicFamilies)
    if (SameText(Name, Alias.Name)) return true;
  return false;
}

// Value 0 is the first one, so a font with several family names yields its first. The text belongs
// to the pattern, so it is copied out to outlive it; a missing property gives an empty string.
std::string PatternString(FcPattern* P, const char* Object) {
  FcChar8* Value = nullptr;
  if (FcPatternGetString(P, Object, 0, &Value) != FcResultMatch || !Value) return {};
  return reinterpret_cast<const char*>(Value);
}

int PatternInt(FcPattern* P, const char* Object, int Default) {
  int Value = Default;
  return FcPatternGetInteger(P, Object, 0, &Value) == FcResultMatch ? Value : Default;
}

// The best installed match for Family, or nullptr.
TPattern MatchFamily(const std::string& Family, bool Bold, bool Italic, FcConfig* Config) {
  TPattern Want(FcPatternCreate());
  FcPatternAddString(Want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
  FcPatternAddInteger(Want.get(), FC_WEIGHT, Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(Want.get(), FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(Want.get(), FC_OUTLINE, FcTrue);
  // FcFontMatch expects both substitutions to have been done on the pattern. What it returns is
  // the nearest font, which can be of another family, so callers test it with IsFamily.
  FcConfigSubstitute(Config, Want.get(), FcMatchPattern);
  FcDefaultSubstitute(Want.get());
  FcResult Result = FcResultNoMatch;
  return TPattern(FcFontMatch(Config, Want.get(), &Result));
}

bool IsFamily(FcPattern* Match, const std::string& Family) {
  return Match && SameText(PatternString(Match, FC_FAMILY), Family) && !PatternString(Match, FC_FILE).empty();
}

[[noreturn]] void RaiseMissing(std::string_view Name, const std::string& Family) {
  throw EInvalidGraphicOperation("Font \"" + std::string(Name) + "\" needs the font family \"" + Family +
                                 "\", which is not installed in " + FontDirectory + " (Debian package " + FontPackage +
                                 ")");
}

// The system's font cache, which the font package's installation fills, so
// the directory need not be scanned (nor a cache written) at each start.
constexpr const char* CacheConfig =
    "<?xml version=\"1.0\"?><fontconfig><cachedir>/var/cache/fontconfig</cachedir></fontconfig>";

// Built once: a configuration without the machine's rules, holding the
// fonts of FontDirectory.
FcConfig* ProjectConfig() {
  // A throw leaves the static uninitialised, so the next call tries again. Once built, the
  // configuration is never destroyed and callers must not release it.
  static FcConfig* Config = [] {
    FcConfig* C = FcConfigCreate();
    if (!C) throw EInvalidGraphicOperation("The font configuration (fontconfig) cannot be created");
    // The cache directory has to be known before the fonts are added, because adding a directory
    // looks for its cache.
    FcConfigParseAndLoadFromMemory(C, reinterpret_cast<const FcChar8*>(CacheConfig), FcFalse);
    FcConfigAppFontAddDir(C, reinterpret_cast<const FcChar8*>(FontDirectory));
    return C;
  }();
  return Config;
}

} // namespace

std::string MapFontFamily(std::string_view Name) {
  for (const TFamilyAlias& Alias : ClassicFamilies)
    if (SameText(Name, Alias.Name)) return Alias.Family;
  return Name.empty() ? std::string(SansFamily) : std::string(Name);
}

TFontFile ResolveFontFile(std::string_view Name, bool Bold, bool Italic, FcConfig* Config) {
  // To fontconfig a null configuration means the machine's current one, so it is replaced before
  // any call.
  if (!Config) Config = ProjectConfig();
  std::string Family = MapFontFamily(Name);
  TPattern Match = MatchFamily(Family, Bold, Italic, Config);
  if (!IsFamily(Match.get(), Family)) {
    // A name of the project's own mapping must be there; any other name
    // that is not installed falls back to the default face, never to
    // whatever the machine happens to prefer.
    if (IsClassicName(Name) || Family == SansFamily) RaiseMissing(Name, Family);
    // With "Foo", the first search fails and this one looks for "DejaVu Sans", which File.Family
    // then reports. A name that already maps to the sans family has raised above, since the same
    // search would only fail again.
    Family = SansFamily;
    Match = MatchFamily(Family, Bold, Italic, Config);
    if (!IsFamily(Match.get(), Family)) RaiseMissing(Name, Family);
  }
  TFontFile File;
  File.Path = PatternString(Match.get(), FC_FILE);
  File.Index = PatternInt(Match.get(), FC_INDEX, 0);
  File.Family = Family;
  // A bold request answered by a regular file (80, below demibold's 180) is synthesized; a real
  // bold file (200) is not. A file that states no weight counts as regular.
  File.SynthesizeBold = Bold && PatternInt(Match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
  // An oblique file satisfies an italic request, since only a roman slant needs slanting.
  File.SynthesizeItalic = Italic && PatternInt(Match.get(), FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
  return File;
}

std::vector<std::string> InstalledFontFamilies(FcConfig* Config) {
  if (!Config) Config = ProjectConfig();
  TPattern Any(FcPatternCreate());
  // The listed patterns hold only the properties named here; without FC_OUTLINE the test below
  // would skip every font.
  std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> Objects(FcObjectSetBuild(FC_FAMILY, FC_OUTLINE, nullptr),
                                                                      &FcObjectSetDestroy);
  std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> Fonts(FcFontList(Config, Any.get(), Objects.get()),
                                                                &FcFontSetDestroy);
  std::vector<std::string> Families;
  for (int I = 0; Fonts && I < Fonts->nfont; ++I) {
    // The font set owns this pattern, so it is not wrapped in TPattern.
    FcPattern* Font = Fonts->fonts[I];
    FcBool Outline = FcFalse;
    if (FcPatternGetBool(Font, FC_OUTLINE, 0, &Outline) != FcResultMatch || !Outline) continue;
    // Only a face's first name finds the face again (MatchFamily).
    std::string Family = PatternString(Font, FC_FAMILY);
    if (!Family.empty()) Families.push_back(std::move(Family));
  }
  // Faces of one family repeat its name, and unique drops only neighbours, so sorting comes first.
  std::sort(Families.begin(), Families.end(),
            [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; });
  Families.erase(std::unique(Families.begin(), Families.end(),
                             [](const std::string& A, const std::string& B) { return SameText(A, B); }),
                 Families.end());
  return Families;
}

void CheckFontsInstalled() {
  // One name for each of the three DejaVu families; all are classic, so a missing family raises.
  for (const char* Name : {"MS Sans Serif", "Courier New", "Times New Roman"}) ResolveFontFile(Name, false, false);
}

} // namespace platform
