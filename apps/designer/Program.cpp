#include "apps/designer/Program.h"
#include "propctrl/PropListBox.h"

#include "apps/designer/CommandLine.h"
#include "apps/designer/ExampleFormFile.h"
#include "apps/designer/MainForm.h"
#include "apps/designer/Render.h"
#include "apps/designer/ServerSample.h"
#include "apps/designer/probe/SignalPipe.h"
#include "apps/designer/probe/StateDump.h"
#include "apps/designer/shell/ShellProgram.h"
#include "apps/designer/shell/StandardClasses.h"
#include "package/Package.h"
#include "platform/controls/Application.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/controls/menus/MenuWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/design/Packages.h"
#include "platform/window/Clock.h"
#include "platform/window/Window.h"
#include "platform/x11/X11Host.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace designer {

using namespace platform;

namespace {

// The package started its units when the program was loaded with it. As
// a designer host the program then calls the Register procedures, which
// put the package's classes on the palette pages that the state dump
// lists; the package takes them back when it unloads. The program's own
// classes and its example form's resource are registered with them, so a
// reader can make the example form from its form file. The designer and a
// run of a form file add the platform's own controls (StandardClasses.h);
// the showcase shows the package's palette alone.
struct TUnits {
  explicit TUnits(bool Standard) : FStandard(Standard) {
    platform::RegisterPackage(Zelmar::PackageInfo());
    RegisterExampleForm();
    if (FStandard) RegisterStandardClasses();
  }
  ~TUnits() {
    if (FStandard) UnregisterStandardClasses();
  }
  bool FStandard;
};

// The forms the application owns are freed when the run ends, with their
// windows and everything the windows hold: the application itself lives
// as long as the process, and would keep them to the end.
struct TForms {
  ~TForms() { Application->DestroyComponents(); }
};

int RenderShowcase(const std::string& Dir, std::ostream& Out) {
  CreateForms();
  auto* Main = static_cast<TMainForm*>(Application->GetMainForm());
  Main->Show();
  std::vector<std::string> Paths = RenderForms(Dir);
  // The floating list, dropped the way a click drops it.
  TDropButton* Drop = Main->Example()->FruitButton();
  Drop->DropDown();
  Paths.push_back(RenderWindow(Drop->List()->Handle(), Dir, Drop->List()->GetName()));
  Drop->List()->CloseUp(false);
  // The edit's pick list, dropped as its button drops it.
  UniEdit::TUniEdit* Pick = Main->Example()->Edits().Pick();
  Pick->DropDown();
  Paths.push_back(RenderWindow(Pick->PickList()->Handle(), Dir, "PickList"));
  Pick->CloseUp(false);
  // The Example menu, open as Alt+E opens it.
  TrackMenuBar(Main, Main->MainMenu(), 1, true, true);
  Paths.push_back(RenderWindow(TrackedWindow(0)->Handle(), Dir, "ExampleMenu"));
  EndMenuTracking();
  for (const std::string& P : Paths) Out << P << '\n';
  return 0;
}

int Render(const TOptions& O, std::ostream& Out) {
  std::filesystem::create_directories(O.RenderDir);
  if (O.Showcase) return RenderShowcase(O.RenderDir, Out);
  if (!O.RunFile.empty()) {
    CreateRunForm(O.RunFile);
    Application->GetMainForm()->Show();
    for (const std::string& P : RenderForms(O.RenderDir)) Out << P << '\n';
    return 0;
  }
  for (const std::string& P : RenderDesigner(O.RenderDir, O.FormFile)) Out << P << '\n';
  return 0;
}

// The main form of the mode the command line chose.
void CreateMainForm(const TOptions& O) {
  if (O.Showcase)
    CreateForms();
  else if (!O.RunFile.empty())
    CreateRunForm(O.RunFile);
  else
    CreateDesigner(O.FormFile);
}

// Runs the forms until the main form closes or a SIGTERM or SIGINT comes;
// with a state file, the dump is written once the forms show and again at
// each SIGUSR1.
int RunLoop(const TOptions& O, std::ostream& Err) {
  const std::string& StateFile = O.StateFile;
  long Sequence = 0;
  auto Dump = [&] {
    if (StateFile.empty()) return;
    try {
      WriteStateFile(StateFile, Sequence++);
    } catch (const Exception& E) {
      // A dump that cannot be written is reported; the program goes on.
      Err << "zelmar-designer: " << E.Message() << std::endl;
    }
  };
  // Caught before anything else, so an early SIGUSR1 cannot end the program.
  TSignalPipe Signals({SIGUSR1, SIGTERM, SIGINT}, [&](int Signal) {
    if (Signal == SIGUSR1)
      Dump();
    else
      Application->Terminate();
  });
  CreateMainForm(O);
  Application->GetMainForm()->Show();
  Application->ProcessMessages();
  // The first dump (sequence 0) tells a watcher that the forms are up and
  // signals are caught.
  Dump();
  Application->Run();
  return 0;
}

} // namespace

void CreateForms() { Application->CreateForm<TMainForm>(); }

int RunProgram(const std::vector<std::string_view>& Args, std::ostream& Out, std::ostream& Err) {
  const TOptions O = ParseCommandLine(Args);
  if (O.Help) {
    Out << UsageText();
    return 0;
  }
  if (!O.Error.empty()) {
    Err << "zelmar-designer: " << O.Error << '\n' << UsageText();
    return 2;
  }
  try {
    SetRecordsDatabase(O.Database);
    if (!O.RenderDir.empty()) {
      // Pictures do not wait for time: the clock stands still.
      SetVirtualClock(true);
      Application->Initialize();
      TUnits Units(!O.Showcase);
      TForms Forms;
      return Render(O, Out);
    }
    Application->Initialize();
    TUnits Units(!O.Showcase);
    TForms Forms;
    if (O.Headless) return RunLoop(O, Err);
    const char* Display = std::getenv("DISPLAY");
    if (!Display || !*Display) {
      Err << "zelmar-designer: no display (DISPLAY is not set); --render DIR draws the forms into PNG files\n";
      return 1;
    }
    if (!x11::Open(Display)) {
      Err << "zelmar-designer: cannot open the display \"" << Display << "\"\n";
      return 1;
    }
    const int Status = RunLoop(O, Err);
    x11::Close();
    return Status;
  } catch (const std::exception& E) {
    Err << "zelmar-designer: " << E.what() << '\n';
    return 1;
  }
}

} // namespace designer
