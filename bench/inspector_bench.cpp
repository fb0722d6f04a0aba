// inspector_bench: TPropListBox rebuilding its rows against the same
// property-editor framework calls made without the list, in one run.
//
//   inspector / framework = X.XX     (goal: X <= 2)
//     a component with 200 published properties: the rebuild, then a set
//     of 32 members and an object three levels deep expanded. The
//     framework side collects the same editors into a plain vector, asks
//     each for its name and attributes as the list does, and expands the
//     same rows.
//   plain list box filled with as many rows / framework = Z.ZZ
//     for scale: what the platform's list box alone costs for the rows.
//   rebuild (<class>) / repaint = Y.YY
//     one rebuild for the largest control of the designer's example form
//     (the one with the most rows) against one full repaint of the list.
// Every figure is the median of interleaved rounds.

#include "buttons/UniButton.h"
#include "navigator/ZikJump.h"
#include "package/Uni.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/core/Published.h"
#include "platform/window/Clock.h"
#include "propctrl/PropListBox.h"
#include "uniedit/UniEdit.h"
#include "unilist/UniList.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace platform;
using PropCtrl::TPropListBox;

namespace bench_inspector {

constexpr int IntCount = 198; // with the set and the object: 200

enum TBit : std::uint8_t {};
using TBits = TSet<TBit, 32>;

} // namespace bench_inspector

template <>
struct platform::EnumInfo<bench_inspector::TBit> {
  static constexpr const char* Name = "TBit";
  static constexpr const char* Values[] = {"b00", "b01", "b02", "b03", "b04", "b05", "b06", "b07", "b08", "b09", "b10",
                                           "b11", "b12", "b13", "b14", "b15", "b16", "b17", "b18", "b19", "b20", "b21",
                                           "b22", "b23", "b24", "b25", "b26", "b27", "b28", "b29", "b30", "b31"};
  static constexpr const char* SetName = "TBits";
};

namespace bench_inspector {

// Three levels of objects, each with a few numbers and the next level.
class TLevel3 : public TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  int GetA() const { return 1; }
  void SetA(int) {}
  int GetB() const { return 2; }
  void SetB(int) {}
};
class TLevel2 : public TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  int GetA() const { return 1; }
  void SetA(int) {}
  TLevel3* GetSub() const { return &FSub; }

private:
  mutable TLevel3 FSub;
};
class TLevel1 : public TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  int GetA() const { return 1; }
  void SetA(int) {}
  TLevel2* GetSub() const { return &FSub; }

private:
  mutable TLevel2 FSub;
};

class TWide : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;
  template <int I>
  int Get() const {
    return FValues[I];
  }
  template <int I>
  void Set(int V) {
    FValues[I] = V;
  }
  TBits GetBits() const { return FBits; }
  void SetBits(TBits V) { FBits = V; }
  TLevel1* GetObject() const { return &FObject; }

private:
  std::array<int, IntCount> FValues{};
  TBits FBits;
  mutable TLevel1 FObject;
};

constexpr auto MakeNames() {
  std::array<std::array<char, 5>, IntCount> N{};
  for (int I = 0; I < IntCount; ++I)
    N[static_cast<std::size_t>(I)] = {'P', char('0' + I / 100), char('0' + I / 10 % 10), char('0' + I % 10), 0};
  return N;
}
inline constexpr auto Names = MakeNames();

template <std::size_t... I>
constexpr auto IntProps(std::index_sequence<I...>) {
  return std::tuple{Prop<&TWide::Get<int(I)>, &TWide::Set<int(I)>>(Names[I].data(), 0)...};
}

} // namespace bench_inspector

namespace bi = bench_inspector;

template <>
struct platform::Published<bi::TLevel3> {
  using T = bi::TLevel3;
  static constexpr auto Props = std::tuple{Prop<&T::GetA, &T::SetA>("A", 0), Prop<&T::GetB, &T::SetB>("B", 0)};
};
template <>
struct platform::Published<bi::TLevel2> {
  using T = bi::TLevel2;
  static constexpr auto Props = std::tuple{Prop<&T::GetA, &T::SetA>("A", 0), Prop<&T::GetSub>("Sub")};
};
template <>
struct platform::Published<bi::TLevel1> {
  using T = bi::TLevel1;
  static constexpr auto Props = std::tuple{Prop<&T::GetA, &T::SetA>("A", 0), Prop<&T::GetSub>("Sub")};
};
template <>
struct platform::Published<bi::TWide> {
  using T = bi::TWide;
  static constexpr auto Props =
      std::tuple_cat(std::tuple{Prop<&T::GetBits, &T::SetBits>("Bits"), Prop<&T::GetObject>("Object")},
                     bi::IntProps(std::make_index_sequence<bi::IntCount>{}));
};

const TClassInfo& bi::TLevel3::ClassInfo() { return ClassInfoOf<TLevel3, TPersistent>("TLevel3"); }
const TClassInfo& bi::TLevel2::ClassInfo() { return ClassInfoOf<TLevel2, TPersistent>("TLevel2"); }
const TClassInfo& bi::TLevel1::ClassInfo() { return ClassInfoOf<TLevel1, TPersistent>("TLevel1"); }
const TClassInfo& bi::TWide::ClassInfo() { return ClassInfoOf<TWide, TComponent>("TWide"); }

namespace {

constexpr int Rounds = 9;
constexpr int Batch = 20;

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  return V[V.size() / 2];
}

// Seconds per run. The messages a run leaves (repaints) are handled between
// runs, untimed, as a program's loop would between two choices.
double Seconds(const std::function<void()>& Run, int Times) {
  double Total = 0;
  for (int I = 0; I < Times; ++I) {
    Application->ProcessMessages();
    const auto Start = std::chrono::steady_clock::now();
    Run();
    Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  }
  return Total / Times;
}

// The inspector side: a rebuild, then the three expansions.
void InspectorRun(TPropListBox& List, bi::TWide& Wide) {
  List.Select(&Wide);
  List.Expand(List.GetItems()->IndexOf("Bits"));
  for (int Depth = 0; Depth < 3; ++Depth) {
    // The object row, then its Sub, then that one's Sub.
    int Row = List.GetItems()->IndexOf("Object");
    for (int D = 0; D < Depth; ++D) {
      const int Level = List.GetItemInfo(Row).Level;
      int Sub = Row + 1;
      while (List.GetItems()->Strings(Sub) != "Sub" || List.GetItemInfo(Sub).Level != Level + 1) ++Sub;
      Row = Sub;
    }
    List.Expand(Row);
  }
}

// The framework side: the same editors, names, attributes and expansions,
// into a plain vector.
void FrameworkRun(std::vector<TPropertyEditorPtr>& Rows, TFormDesigner* Designer, bi::TWide& Wide) {
  Rows.clear();
  TComponentList Selection;
  Selection.Add(&Wide);
  const auto Take = [&](TPropertyEditorPtr E) {
    (void)E->GetName();
    (void)E->GetAttributes();
    Rows.push_back(std::move(E));
  };
  GetComponentProperties(Selection, tkProperties, Designer, Take);
  const auto Expand = [&](const std::string& Name, std::size_t From) {
    for (std::size_t I = From; I < Rows.size(); ++I)
      if (Rows[I]->GetName() == Name) {
        TPropertyEditor* E = Rows[I].get();
        E->GetProperties(Take);
        return I;
      }
    return Rows.size();
  };
  Expand("Bits", 0);
  std::size_t Object = Expand("Object", 0);
  std::size_t Sub = Expand("Sub", Object + 1);
  Expand("Sub", Sub + 1);
}

// One of the example form's control classes, on the form.
struct TCandidate {
  const char* Name;
  TControl* Control;
};

} // namespace

int main() {
  Application->Initialize();
  SetVirtualClock(true);
  Uni::Initialize();
  PropCtrl::Initialize();
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBorderStyle(bsNone);
  Form->SetBounds(0, 0, 800, 600);
  Form->Show();
  auto* List = new TPropListBox(Form.get());
  List->SetBounds(0, 0, 300, 560);
  List->SetParent(Form.get());
  auto* Wide = new bi::TWide(Form.get());
  Wide->SetName("Wide");
  Application->ProcessMessages();

  // The same work both ways: the same number of editors in the end.
  std::vector<TPropertyEditorPtr> Rows;
  InspectorRun(*List, *Wide);
  FrameworkRun(Rows, List->GetDesigner(), *Wide);
  std::printf("rows: inspector %d, framework %zu\n", List->GetItems()->Count(), Rows.size());

  std::vector<double> Inspector, Framework;
  for (int R = 0; R < Rounds; ++R) {
    Inspector.push_back(Seconds([&] { InspectorRun(*List, *Wide); }, Batch));
    Framework.push_back(Seconds([&] { FrameworkRun(Rows, List->GetDesigner(), *Wide); }, Batch));
  }
  std::printf("inspector / framework = %.2f (lower is better)\n", Median(Inspector) / Median(Framework));
  // For scale: only putting the same number of named rows into a plain
  // list box of the platform, without any property editor.
  auto* Plain = new TListBox(Form.get());
  Plain->SetBounds(320, 0, 300, 560);
  Plain->SetParent(Form.get());
  const int Count = List->GetItems()->Count();
  std::vector<double> Fill;
  for (int R = 0; R < Rounds; ++R)
    Fill.push_back(Seconds(
        [&] {
          TStrings* Items = Plain->GetItems();
          Items->BeginUpdate();
          Items->Clear();
          for (int I = 0; I < Count; ++I)
            Items->AddObject(bi::Names[static_cast<std::size_t>(I % bi::IntCount)].data(), nullptr);
          Items->EndUpdate();
        },
        Batch));
  std::printf("plain list box filled with as many rows / framework = %.2f (lower is better)\n",
              Median(Fill) / Median(Framework));
  std::fflush(stdout);

  // The example form's controls: the one with the most rows.
  std::vector<TCandidate> Candidates;
  const auto Add = [&](const char* Name, TControl* C) {
    C->SetParent(Form.get());
    C->SetLeft(320);
    Candidates.push_back({Name, C});
  };
  Add("TUniEdit", new UniEdit::TUniEdit(Form.get()));
  Add("TUniList", new UniList::TUniList(Form.get()));
  Add("TUniButton", new UniButton::TUniButton(Form.get()));
  Add("TDBJump", new ZikJump::TDBJump(Form.get()));
  Add("TMemo", new TMemo(Form.get()));
  Add("TComboBox", new TComboBox(Form.get()));
  const TCandidate* Largest = nullptr;
  int Most = -1;
  for (const TCandidate& C : Candidates) {
    List->Select(C.Control);
    if (List->GetItems()->Count() > Most) {
      Most = List->GetItems()->Count();
      Largest = &C;
    }
  }
  std::vector<double> Rebuild, Repaint;
  for (int R = 0; R < Rounds; ++R) {
    Rebuild.push_back(Seconds([&] { List->Select(Largest->Control); }, Batch));
    Repaint.push_back(Seconds([&] { List->Repaint(); }, Batch));
  }
  std::printf("rebuild (%s, %d rows) / repaint = %.2f (lower is better)\n", Largest->Name, Most,
              Median(Rebuild) / Median(Repaint));
  std::fflush(stdout);
  Form.reset();
  PropCtrl::Finalize();
  Uni::Finalize();
  return 0;
}
