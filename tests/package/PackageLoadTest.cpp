// libzelmar.so loaded with dlopen, as a host loads it. Each test runs in a
// process of its own (CTest starts one per test), so every load here is
// the package's first in its process. The test program links only the
// platform, whose registries the package fills.
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/FormResources.h"
#include "platform/core/Packages.h"
#include "platform/core/PropAccess.h"
#include "platform/core/ResourceStrings.h"
#include "platform/core/TypeInfo.h"
#include "platform/design/Packages.h"
#include "platform/design/Palette.h"
#include "platform/design/PropEdits.h"
#include "platform/graphics/BitmapResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace zelmar_test {
namespace {

using namespace platform;

// ZELMAR_LIBRARY_PATH is a macro that must come from the build; it expands to the string literal
// handed to dlopen.
const char* const LibraryPath = ZELMAR_LIBRARY_PATH;

// The units in the order they start.
const std::vector<std::string> StartOrder = {
    "AlignComboBox", "AlignEdit", "calc",        "UniButton", "UniList",  "UniEdit",
    "Uni",           "ZikJump",   "StartButton", "Sed",       "PropCtrl",
};

// The palette after Register, page by page, in order.
const std::vector<std::pair<std::string, std::vector<std::string>>> Palette = {
    {"Zelmar", {"TAlignComboBox", "TAlignEdit", "TUniList", "TUniEdit", "TUniButton", "TDBJump", "TStartButton"}},
    {"Zik", {"TPropListBox"}},
};

// The registrations made when the package loads, in order: unit, property
// type, owner class ("" for any), property name ("" for any), editor.
const std::vector<std::string> LoadRegistrations = {
    "UniEdit TPopupListBox TUniEdit PickList platform::TClassProperty",
    "Sed TStrings * * Sed::TStringsProperty",
    "Sed TComponent * * Sed::TComponentProperty",
    "Sed string TComponent FileName Sed::TFileNameProperty",
    "PropCtrl Integer * * platform::TIntegerProperty",
    "PropCtrl TFont * * platform::TFontProperty",
    "PropCtrl TColor * * platform::TColorProperty",
    "PropCtrl TCursor * * platform::TCursorProperty",
    "PropCtrl TDateTime * Date platform::TDateProperty",
    "PropCtrl TDateTime * Time platform::TTimeProperty",
    "PropCtrl TDateTime * * platform::TDateTimeProperty",
    "PropCtrl TFontName * Name platform::TFontNameProperty",
    "PropCtrl TFontCharset * CharSet platform::TFontCharsetProperty",
    "PropCtrl string TComponent Name platform::TComponentNameProperty",
    "PropCtrl TModalResult * * platform::TModalResultProperty",
};

// __cxa_demangle returns a buffer from malloc, so it is released with free and not delete. When
// demangling fails the status is not 0 and the mangled name is returned instead. The result is
// copied into the string before the buffer goes.
std::string Demangled(const std::type_info& Type) {
  int Status = 0;
  std::unique_ptr<char, decltype(&std::free)> Name(abi::__cxa_demangle(Type.name(), nullptr, nullptr, &Status),
                                                   &std::free);
  return Status == 0 ? Name.get() : Type.name();
}

// Builds the line format of LoadRegistrations, with "*" standing for a null class or an empty
// property name. For example, Sed's registration for string, TComponent and FileName gives "Sed
// string TComponent FileName Sed::TFileNameProperty".
std::string Describe(const TPropertyEditorRegistration& R) {
  // The editor's class, told by an instance over any one property.
  TComponent Object(nullptr);
  const TPropertyEditorPtr Editor = R.Editor(nullptr, {{&Object, GetPropInfo(&Object, "Name")}});
  // typeid applied to a reference to a polymorphic object yields its dynamic class, so the text
  // names the editor that was really created and not TPropertyEditor.
  const TPropertyEditor& E = *Editor;
  return R.Unit + " " + R.PropertyType->Name + " " + (R.ComponentClass ? R.ComponentClass->Name() : "*") + " " +
         (R.PropertyName.empty() ? "*" : R.PropertyName) + " " + Demangled(typeid(E));
}

// The outer loop runs over the registry, so the result keeps the order of registration whatever
// the order of Units. Registrations by units outside the list are dropped. Units should hold no
// name twice, or its registrations would be listed twice.
std::vector<std::string> RegistrationsOf(const std::vector<std::string>& Units) {
  std::vector<std::string> Found;
  for (const TPropertyEditorRegistration& R : GetPropertyEditorRegistrations())
    for (const std::string& U : Units)
      if (R.Unit == U) Found.push_back(Describe(R));
  return Found;
}

std::vector<std::string> PackageRegistrations() { return RegistrationsOf(StartOrder); }

// Reverse iterators do not convert to std::string, so the braces choose the vector's range
// constructor and not its initializer list.
std::vector<std::string> Reversed(std::vector<std::string> List) { return {List.rbegin(), List.rend()}; }

// Records unit starts and stops around each load, and keeps count of the handles a test still
// holds.
class PackageLoadTest : public ::testing::Test {
protected:
  // The notifier has to be in place before the first Load, because the units start inside dlopen.
  // The names are copied into strings, since a view into the library's memory would not outlive
  // the unload.
  void SetUp() override {
    FNotifier = AddUnitNotifier(
        [this](std::string_view Unit, bool Started) { (Started ? FStarted : FStopped).emplace_back(Unit); });
  }
  // Handles left open by a test are closed while the notifier is still registered, so stops during
  // dlclose are recorded in a live fixture. The notifier captures this and must be removed before
  // the fixture is destroyed.
  void TearDown() override {
    for (void* H : FHandles) dlclose(H);
    RemoveUnitNotifier(FNotifier);
  }

  void* Load() {
    // RTLD_NOW resolves the undefined functions here, so one that cannot be found fails the load
    // and not a later call. RTLD_LOCAL keeps the library's symbols out of the global scope; the
    // tests reach them through dlsym on the handle.
    void* Handle = dlopen(LibraryPath, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(Handle, nullptr) << dlerror();
    // One entry for each successful open, even when dlopen returns a pointer that is already
    // listed, because each open needs a dlclose of its own.
    if (Handle) FHandles.push_back(Handle);
    return Handle;
  }
  void Unload(void* Handle) {
    // Drops a single entry, so that TearDown does not close this hold again. After two loads the
    // same pointer is listed twice, and the other entry stays for the other hold.
    if (auto It = std::find(FHandles.begin(), FHandles.end(), Handle); It != FHandles.end()) FHandles.erase(It);
    EXPECT_EQ(dlclose(Handle), 0) << dlerror();
  }
  // Whether the library is in memory; asking holds it once more, so the
  // hold is given back at once.
  static bool Mapped() {
    // RTLD_NOLOAD does not bring the library in: it returns null when the library is not resident,
    // so asking cannot start the units.
    void* Handle = dlopen(LibraryPath, RTLD_NOW | RTLD_NOLOAD);
    if (Handle) dlclose(Handle);
    return Handle != nullptr;
  }
  // Looks up the package's exported entry function by name and calls it. Null means the symbol was
  // not found; tests that dereference the result directly rely on a handle from a successful Load.
  static const TPackageInfo* Info(void* Handle) {
    auto Entry = reinterpret_cast<TPackageInfoFunc>(dlsym(Handle, PackageInfoSymbol));
    return Entry ? Entry() : nullptr;
  }
  // Copies the registry into the same shape as the expected Palette, names instead of class
  // pointers, keeping page order and the order within each page.
  static std::vector<std::pair<std::string, std::vector<std::string>>> PaletteNow() {
    std::vector<std::pair<std::string, std::vector<std::string>>> Pages;
    for (const std::string& Page : GetPalettePages()) {
      Pages.push_back({Page, {}});
      for (const TClassInfo* Class : GetPaletteClasses(Page)) Pages.back().second.push_back(Class->Name());
    }
    return Pages;
  }

  // Appended to by the notifier and not reset by Load or Unload; a test that loads again has to
  // clear both lists itself.
  std::vector<std::string> FStarted;
  std::vector<std::string> FStopped;

private:
  int FNotifier = 0;
  // The holds not yet given back, one entry per open. The same pointer may appear more than once.
  std::vector<void*> FHandles;
};

TEST_F(PackageLoadTest, LoadingStartsTheUnitsOnceInPackageOrder) {
  // Guards the premise of the test: were the library already resident, its units would have
  // started before the notifier was there to see them.
  ASSERT_FALSE(Mapped());
  void* Handle = Load();
  ASSERT_NE(Handle, nullptr);
  EXPECT_EQ(FStarted, StartOrder);
  EXPECT_TRUE(FStopped.empty());
  // Uni's start: the cell of the classic 52 by 39 check-box bitmap.
  const auto* Width = static_cast<const std::uint16_t*>(dlsym(Handle, "_ZN3Uni11ButtonWidthE"));
  // The string is the mangled form of Uni::ButtonHeight. dlsym gives the address of the variable
  // itself, so the pointer is read as the 16-bit value; the type must match the declaration in
  // Uni.
  const auto* Height = static_cast<const std::uint16_t*>(dlsym(Handle, "_ZN3Uni12ButtonHeightE"));
  ASSERT_TRUE(Width && Height);
  // The bitmap holds 4 cells across and 3 down: 52 / 4 = 13 and 39 / 3 = 13.
  EXPECT_EQ(*Width, 13);
  EXPECT_EQ(*Height, 13);
  // The package's description and its units, as a host reads them.
  const TPackageInfo* Package = Info(Handle);
  ASSERT_NE(Package, nullptr);
  EXPECT_EQ(Package->Description, "Zelmar Components");
  std::vector<std::string> Units;
  for (const TUnitInfo& U : Package->Units) Units.emplace_back(U.Name);
  EXPECT_EQ(Units, StartOrder);
}

TEST_F(PackageLoadTest, LoadingMakesTheStartRegistrationsInOrderAndNoPalette) {
  ASSERT_NE(Load(), nullptr);
  EXPECT_EQ(PackageRegistrations(), LoadRegistrations);
  // Loading alone must not touch the palette; the pages appear only once RegisterPackage has run.
  EXPECT_TRUE(GetPalettePages().empty());
  // Nothing registered for form files either: that is Register's.
  EXPECT_EQ(GetClass("TUniList"), nullptr);
  EXPECT_EQ(GetClass("TAlignEdit"), nullptr);
  // The resources are there from the load on.
  for (const char* Name :
       {"MSB_FIRST", "MSB_REFRESH", "TDBJUMP", "TPROPLISTBOX", "TSTARTBUTTON", "TUNIBUTTON", "TUNIEDIT", "TUNILIST"})
    EXPECT_TRUE(HasBitmapResource(Name)) << Name;
  for (int Id = 2; Id <= 5; ++Id) EXPECT_TRUE(HasBitmapResource(Id)) << Id;
  EXPECT_EQ(LoadStr(65520), "Syntax error.");
  EXPECT_EQ(LoadStr(65522), "Invalid degree %s");
  EXPECT_NE(FindFormResource("TSTREDITDLG"), nullptr);
}

TEST_F(PackageLoadTest, RegisterFillsThePalettePagesInOrder) {
  void* Handle = Load();
  ASSERT_NE(Handle, nullptr);
  RegisterPackage(*Info(Handle));
  EXPECT_EQ(PaletteNow(), Palette);
  for (const char* Off : {"TCalculator", "TPopupListBox"})
    for (const std::string& Page : GetPalettePages())
      for (const TClassInfo* Class : GetPaletteClasses(Page)) EXPECT_NE(Class->Name(), Off);
  // Form files find every palette class, and the two that no unit puts on
  // the palette for themselves.
  for (const auto& Page : Palette)
    for (const std::string& Name : Page.second) EXPECT_NE(GetClass(Name), nullptr) << Name;
  // ZikJump's registration comes with its Register, after the load's.
  std::vector<std::string> Expected = LoadRegistrations;
  // PackageRegistrations covers ZikJump as well, so the list grows from 15 to 16 entries, with the
  // new one last.
  Expected.push_back("ZikJump TMemo TDBJump Editor platform::TClassProperty");
  EXPECT_EQ(PackageRegistrations(), Expected);
}

TEST_F(PackageLoadTest, UnloadingStopsInReverseAndLeavesNothingBehind) {
  void* Handle = Load();
  ASSERT_NE(Handle, nullptr);
  RegisterPackage(*Info(Handle));
  Unload(Handle);
  // On glibc a library can stay resident after its last dlclose, for instance when it defines
  // unique symbols. Its unload code then does not run, and the checks below would fail for that
  // reason.
  EXPECT_FALSE(Mapped()) << "the library stays mapped after its last dlclose";
  EXPECT_EQ(FStopped, Reversed(StartOrder));
  EXPECT_TRUE(PackageRegistrations().empty());
  EXPECT_TRUE(GetPalettePages().empty());
  for (const char* Name : {"TUniList", "TUniButton", "TUniEdit", "TDBJump", "TStartButton", "TAlignEdit"})
    EXPECT_EQ(GetClass(Name), nullptr) << Name;
  for (const char* Name : {"MSB_FIRST", "MSB_REFRESH", "TUNILIST", "TDBJUMP"})
    EXPECT_FALSE(HasBitmapResource(Name)) << Name;
  for (int Id = 2; Id <= 5; ++Id) EXPECT_FALSE(HasBitmapResource(Id)) << Id;
  EXPECT_EQ(FindFormResource("TSTREDITDLG"), nullptr);
}

TEST_F(PackageLoadTest, OpeningTwiceStartsOnceAndTheLastCloseStops) {
  void* First = Load();
  void* Second = Load();
  ASSERT_TRUE(First && Second);
  // dlopen returns the same handle for a library already loaded and raises its reference count,
  // here to 2. The first Unload lowers it to 1, and only the second reaches 0 and stops the units.
  EXPECT_EQ(First, Second);
  EXPECT_EQ(FStarted, StartOrder);
  EXPECT_EQ(PackageRegistrations(), LoadRegistrations);
  Unload(Second);
  EXPECT_TRUE(FStopped.empty());
  EXPECT_TRUE(Mapped());
  Unload(First);
  EXPECT_EQ(FStopped, Reversed(StartOrder));
  EXPECT_FALSE(Mapped());
}

TEST_F(PackageLoadTest, LoadingAgainAfterAnUnloadRegistersEverythingOnce) {
  void* Handle = Load();
  ASSERT_NE(Handle, nullptr);
  RegisterPackage(*Info(Handle));
  Unload(Handle);
  // Without the clearing, the second load would append its 11 names to the first 11 and the
  // comparison with StartOrder would fail.
  FStarted.clear();
  FStopped.clear();

  Handle = Load();
  ASSERT_NE(Handle, nullptr);
  EXPECT_EQ(FStarted, StartOrder);
  EXPECT_EQ(PackageRegistrations(), LoadRegistrations);
  EXPECT_TRUE(GetPalettePages().empty());
  RegisterPackage(*Info(Handle));
  EXPECT_EQ(PaletteNow(), Palette);
  // A registration left over from the first round would make this 2.
  EXPECT_EQ(RegistrationsOf({"ZikJump"}).size(), 1u);
}

TEST_F(PackageLoadTest, LoadPackageNamesTheFault) {
  EXPECT_THROW(LoadPackage("/nonexistent/libnothing.so"), EPackageError);
  // This load goes past the fixture's Load, so FHandles does not know of it and TearDown will not
  // close it; UnloadPackage has to give it back.
  TLoadedPackage Package = LoadPackage(LibraryPath);
  ASSERT_NE(Package.Info, nullptr);
  EXPECT_EQ(Package.Info->Description, "Zelmar Components");
  EXPECT_EQ(FStarted, StartOrder);
  UnloadPackage(Package);
  // UnloadPackage clears the handle in the caller's own structure, so the closed handle is not
  // left there.
  EXPECT_EQ(Package.Handle, nullptr);
  EXPECT_EQ(FStopped, Reversed(StartOrder));
}

} // namespace
} // namespace zelmar_test
