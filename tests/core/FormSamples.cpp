/*
 * Supplies the behaviour and type information behind the sample classes. The ClassInfo functions
 * tie each class to its name and base class, and RegisterSampleClasses hands those of the
 * components to the registry, which has to happen before a form is read. A widget points to its
 * buddy and parent panel without owning them; it asks both for free notifications, and
 * Notification clears a pointer when its target goes. The Loaded overrides add to one log shared
 * by the whole process.
 */
#include "tests/core/FormSamples.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/TypeInfoOf.h"

namespace platform {

const TTypeInfo& TypeInfoTraits<Samples::TSampleColor>::Get() {
  static const TIdentMapEntry Names[] = {
      {Samples::clBlack, "clBlack"}, {Samples::clRed, "clRed"}, {Samples::clWindow, "clWindow"}};
  static const TTypeInfo Info = IntegerTypeInfo("TSampleColor", otSLong, INT32_MIN, INT32_MAX, Names);
  return Info;
}

} // namespace platform

namespace Samples {

using namespace platform;

const TClassInfo& TSampleFont::ClassInfo() { return ClassInfoOf<TSampleFont, TPersistent>("TSampleFont"); }

void TSampleFont::Assign(const TPersistent* Source) {
  if (const auto* Font = dynamic_cast<const TSampleFont*>(Source)) {
    FName = Font->FName;
    FSize = Font->FSize;
    FStyle = Font->FStyle;
    FData = Font->FData;
    return;
  }
  TPersistent::Assign(Source);
}

void TSampleFont::LoadBinary(std::string_view Bytes) {
  // Checked before the assignment, so 65 bytes throw and leave the old data in place, while 64
  // still pass.
  if (Bytes.size() > 64) throw platform::EConvertError("At most 64 bytes of data");
  FData = Bytes;
}

const TClassInfo& TSampleWidget::ClassInfo() { return ClassInfoOf<TSampleWidget, TComponent>("TSampleWidget"); }

int TSampleWidget::Live = 0;

TSampleWidget::TSampleWidget(TComponent* AOwner)
    : TComponent(AOwner), FFont(new TSampleFont(this)), FLines(new TStringList) {
  ++Live;
}

TSampleWidget::~TSampleWidget() {
  --Live;
  delete FLines;
  delete FFont;
}

void TSampleWidget::SetBuddy(TSampleWidget* Value) {
  if (Value == FBuddy) return;
  if (FBuddy) FBuddy->RemoveFreeNotification(this);
  FBuddy = Value;
  if (FBuddy) FBuddy->FreeNotification(this);
}

bool TSampleWidget::HasParent() const { return FParentPanel != nullptr; }

TComponent* TSampleWidget::GetParentComponent() const { return FParentPanel; }

// Anything but a panel, such as the form, becomes null here and leaves the widget without a
// parent.
void TSampleWidget::SetParentComponent(TComponent* Value) {
  if (FParentPanel) FParentPanel->RemoveFreeNotification(this);
  FParentPanel = dynamic_cast<TSamplePanel*>(Value);
  if (FParentPanel) FParentPanel->FreeNotification(this);
}

void TSampleWidget::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  Heard.push_back("opRemove " + AComponent->GetName());
  if (AComponent == FBuddy) FBuddy = nullptr;
  if (AComponent == FParentPanel) FParentPanel = nullptr;
}

void TSampleWidget::Loaded() {
  // The flags are read before the base call, so the entry shows the state on arrival.
  std::string Entry = GetName();
  if (ComponentState().Contains(csLoading)) Entry += " loading";
  if (ComponentState().Contains(csReading)) Entry += " reading";
  LoadedLog().push_back(Entry);
  TComponent::Loaded();
}

const TClassInfo& TSamplePanel::ClassInfo() { return ClassInfoOf<TSamplePanel, TSampleWidget>("TSamplePanel"); }

// The widgets whose parent component this panel is; they belong to the root.
// As the root itself the panel also hands out what it owns without parent.
void TSamplePanel::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TSampleWidget::GetChildren(Proc, Root);
  // Searches the root's components, not the panel's own: a label inside a panel is owned by the
  // form and only has the panel as parent.
  for (int I = 0; I < Root->ComponentCount(); ++I)
    if (Root->Components(I)->GetParentComponent() == this) Proc(Root->Components(I));
}

int TSampleForm::Live = 0;

const TClassInfo& TSampleForm::ClassInfo() { return ClassInfoOf<TSampleForm, TComponent>("TSampleForm"); }

void TSampleForm::WidgetClick(TObject*) { ++Clicks; }
// Adds 100 against WidgetClick's 1, so the sum tells which handler ran.
void TSampleForm::OtherClick(TObject*) { Clicks += 100; }
void TSampleForm::Resized(TObject*, int) {}

void TSampleForm::Loaded() {
  LoadedLog().push_back(GetName() + (ComponentState().Contains(csLoading) ? " loading" : ""));
  TComponent::Loaded();
}

const TClassInfo& TSampleDialog::ClassInfo() { return ClassInfoOf<TSampleDialog, TSampleForm>("TSampleDialog"); }

// The name and the ancestor mark make the writer put "inherited Header", and the reader finds this
// widget instead of creating one.
TSampleDialog::TSampleDialog(TComponent* AOwner) : TSampleForm(AOwner), FHeader(new TSampleWidget(this)) {
  FHeader->SetName("Header");
  FHeader->SetAncestor(true);
}

std::vector<std::string>& LoadedLog() {
  static std::vector<std::string> Log;
  return Log;
}

// TSampleFont is absent: the widget's constructor makes the font, so a reader has no need to
// create it by name.
void RegisterSampleClasses() {
  RegisterClasses({&TSampleWidget::ClassInfo(), &TSamplePanel::ClassInfo(), &TSampleForm::ClassInfo(),
                   &TSampleDialog::ClassInfo()});
}

} // namespace Samples
