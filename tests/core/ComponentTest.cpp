// TComponent: ownership, names, notifications and the order of destruction.

#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Every component appends what happens to it to one shared journal.
std::vector<std::string> Journal;

class TProbe : public TComponent {
public:
  explicit TProbe(TComponent* AOwner, const std::string& Name = std::string()) : TComponent(AOwner) { SetName(Name); }
  ~TProbe() override { Journal.push_back("destroy " + GetName()); }

  // Deleted by this probe's destructor body, before TComponent takes over.
  TComponent* DeleteOnDestroy = nullptr;
  // Deleted when this probe hears that Watched goes.
  TComponent* DeleteOnNotice = nullptr;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    Journal.push_back(GetName() + (Operation == opInsert ? " hears insert " : " hears remove ") +
                      AComponent->GetName());
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && DeleteOnNotice) {
      TComponent* Victim = DeleteOnNotice;
      DeleteOnNotice = nullptr;
      delete Victim;
    }
  }
};

// A probe whose destructor deletes a sibling still on the owner's list.
class TSiblingKiller : public TProbe {
public:
  using TProbe::TProbe;
  ~TSiblingKiller() override { delete DeleteOnDestroy; }
};

class ComponentTest : public ::testing::Test {
protected:
  void SetUp() override { Journal.clear(); }
};

TEST_F(ComponentTest, OwnerKeepsItsComponentsInCreationOrder) {
  TProbe Form(nullptr, "Form");
  auto* A = new TProbe(&Form, "A");
  auto* B = new TProbe(&Form, "B");
  auto* C = new TProbe(&Form, "C");
  ASSERT_EQ(Form.ComponentCount(), 3);
  EXPECT_EQ(Form.Components(0), A);
  EXPECT_EQ(Form.Components(2), C);
  EXPECT_EQ(B->Owner(), &Form);
  EXPECT_EQ(B->ComponentIndex(), 1);
  EXPECT_THROW(Form.Components(3), EListError);
  EXPECT_THROW(Form.Components(-1), EListError);

  delete B;
  ASSERT_EQ(Form.ComponentCount(), 2);
  EXPECT_EQ(Form.Components(1), C);
  EXPECT_EQ(C->ComponentIndex(), 1);
}

TEST_F(ComponentTest, FindComponentIgnoresLetterCase) {
  TProbe Form(nullptr, "Form");
  auto* Button = new TProbe(&Form, "OkButton");
  EXPECT_EQ(Form.FindComponent("okbutton"), Button);
  EXPECT_EQ(Form.FindComponent("Cancel"), nullptr);
  EXPECT_EQ(Form.FindComponent(""), nullptr);
}

// The owner finds its components by name through an index: it must follow
// every way a name or an owner changes.
TEST_F(ComponentTest, FindComponentFollowsRenamesMovesAndDeletes) {
  TProbe Form(nullptr, "Form");
  TProbe Other(nullptr, "Other");
  auto* A = new TProbe(&Form, "Alpha");
  auto* B = new TProbe(&Form);
  EXPECT_EQ(Form.FindComponent("ALPHA"), A);
  A->SetName("Beta");
  EXPECT_EQ(Form.FindComponent("alpha"), nullptr) << "the old name is gone";
  EXPECT_EQ(Form.FindComponent("beta"), A);
  B->SetName("Alpha");
  EXPECT_EQ(Form.FindComponent("Alpha"), B) << "a freed name can be taken";
  Other.InsertComponent(A);
  EXPECT_EQ(Form.FindComponent("Beta"), nullptr);
  EXPECT_EQ(Other.FindComponent("Beta"), A);
  A->SetName("");
  EXPECT_EQ(Other.FindComponent("Beta"), nullptr);
  delete B;
  EXPECT_EQ(Form.FindComponent("Alpha"), nullptr);
  auto* C = new TProbe(&Form, "Alpha");
  EXPECT_EQ(Form.FindComponent("Alpha"), C);
}

TEST_F(ComponentTest, NamesMustBeIdentifiers) {
  TProbe Form(nullptr, "Form");
  auto* Probe = new TProbe(&Form);
  struct TCase {
    const char* Name;
    bool Valid;
  };
  const TCase Cases[] = {{"Button1", true},    {"_x", true},    {"", true},     {"1Button", false},
                         {"Ok Button", false}, {"Grün", false}, {"a-b", false}, {"a.b", false}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    if (Case.Valid) {
      Probe->SetName(Case.Name);
      EXPECT_EQ(Probe->GetName(), Case.Name);
    } else {
      Probe->SetName("Before");
      try {
        Probe->SetName(Case.Name);
        ADD_FAILURE() << "accepted";
      } catch (const EComponentError& E) {
        EXPECT_EQ(E.Message(), "Component name \"" + std::string(Case.Name) + "\" is not a valid identifier");
      }
      EXPECT_EQ(Probe->GetName(), "Before");
    }
  }
}

TEST_F(ComponentTest, SiblingsMayNotShareANameInAnyCase) {
  TProbe Form(nullptr, "Form");
  new TProbe(&Form, "Edit1");
  auto* Second = new TProbe(&Form, "Edit2");
  try {
    Second->SetName("EDIT1");
    ADD_FAILURE() << "accepted";
  } catch (const EComponentError& E) {
    EXPECT_EQ(E.Message(), "A component named EDIT1 already exists");
  }
  EXPECT_EQ(Second->GetName(), "Edit2");
  Second->SetName("edit2"); // its own name in another case is fine
  EXPECT_EQ(Second->GetName(), "edit2");

  // The same name under another owner is fine, but not moving it in.
  TProbe Other(nullptr, "Other");
  auto* Stranger = new TProbe(&Other, "Edit1");
  EXPECT_THROW(Form.InsertComponent(Stranger), EComponentError);
  EXPECT_EQ(Stranger->Owner(), &Other);
}

TEST_F(ComponentTest, InsertComponentMovesItFromItsOldOwner) {
  TProbe First(nullptr, "First");
  TProbe Second(nullptr, "Second");
  auto* Moved = new TProbe(&First, "Moved");
  Second.InsertComponent(Moved);
  EXPECT_EQ(First.ComponentCount(), 0);
  ASSERT_EQ(Second.ComponentCount(), 1);
  EXPECT_EQ(Moved->Owner(), &Second);
  EXPECT_EQ(Moved->GetNamePath(), "Moved");
}

TEST_F(ComponentTest, OwnerTellsAnInsertToThoseThatAskedAndARemovalToItsTree) {
  TProbe Form(nullptr, "Form");
  auto* Panel = new TProbe(&Form, "Panel");
  auto* Inner = new TProbe(Panel, "Inner");
  new TProbe(&Form, "Quiet");
  Form.FreeNotification(Panel);
  Panel->FreeNotification(Inner);
  Journal.clear();
  auto* Late = new TProbe(&Form);
  Late->SetName("Late");
  // Told while Late had no name yet; what matters is who hears it. Quiet
  // did not ask, and telling every component would make an insert cost
  // as much as the owner has components.
  const std::vector<std::string> Inserted{"Form hears insert ", "Panel hears insert ", "Inner hears insert "};
  EXPECT_EQ(Journal, Inserted);

  Journal.clear();
  delete Late;
  const std::vector<std::string> Removed{"destroy Late", "Form hears remove Late", "Panel hears remove Late",
                                         "Inner hears remove Late", "Quiet hears remove Late"};
  EXPECT_EQ(Journal, Removed);
}

TEST_F(ComponentTest, DestructionNotifiesThenDestroysOwnedLastFirst) {
  auto* Form = new TProbe(nullptr, "Form");
  new TProbe(Form, "A");
  auto* B = new TProbe(Form, "B");
  new TProbe(B, "B1");
  new TProbe(Form, "C");
  TProbe Watcher(nullptr, "Watcher");
  Form->FreeNotification(&Watcher);
  Journal.clear();
  delete Form;
  const std::vector<std::string> Expected{
      "destroy Form", "Watcher hears remove Form", "destroy C", "destroy B", "destroy B1", "destroy A"};
  EXPECT_EQ(Journal, Expected);
}

TEST_F(ComponentTest, EverythingOwnedIsMarkedDestroyingFirst) {
  // Records whether it was already marked when its destruction began.
  struct TRecorder : TComponent {
    TRecorder(TComponent* AOwner, bool* Seen) : TComponent(AOwner), FSeen(Seen) {}
    ~TRecorder() override { *FSeen = ComponentState().Contains(csDestroying); }
    bool* FSeen;
  };
  // A grandchild of the form, destroyed through its own owner's destruction.
  bool Marked = false;
  auto* Form = new TComponent(nullptr);
  auto* Child = new TComponent(Form);
  new TRecorder(Child, &Marked);
  delete Form;
  EXPECT_TRUE(Marked);

  // Deleted on its own, a component is marked only by its own destruction.
  TComponent Owner(nullptr);
  auto* Alone = new TRecorder(&Owner, &Marked);
  delete Alone;
  EXPECT_FALSE(Marked);
}

TEST_F(ComponentTest, FreeNotificationIsTwoWay) {
  auto* Source = new TProbe(nullptr, "Source");
  auto* Client = new TProbe(nullptr, "Client");
  Source->FreeNotification(Client);
  EXPECT_TRUE(Source->ComponentState().Contains(csFreeNotification));
  EXPECT_TRUE(Client->ComponentState().Contains(csFreeNotification));

  Journal.clear();
  delete Client; // the source must forget it, or it would notify a dead client
  EXPECT_EQ(Journal, (std::vector<std::string>{"destroy Client", "Source hears remove Client"}));
  EXPECT_FALSE(Source->ComponentState().Contains(csFreeNotification));
  Journal.clear();
  delete Source;
  EXPECT_EQ(Journal, (std::vector<std::string>{"destroy Source"}));
}

TEST_F(ComponentTest, RemoveFreeNotificationStopsTheNotice) {
  auto* Source = new TProbe(nullptr, "Source");
  TProbe Client(nullptr, "Client");
  Source->FreeNotification(&Client);
  Source->RemoveFreeNotification(&Client);
  Journal.clear();
  delete Source;
  EXPECT_EQ(Journal, (std::vector<std::string>{"destroy Source"}));
}

TEST_F(ComponentTest, SubscriberMayDeleteAnotherSubscriberWhileNotified) {
  auto* Source = new TProbe(nullptr, "Source");
  auto* First = new TProbe(nullptr, "First");
  auto* Second = new TProbe(nullptr, "Second");
  Source->FreeNotification(First);
  Source->FreeNotification(Second);
  // Second is told first (last subscribed) and deletes First, which is
  // still waiting for its notice.
  Second->DeleteOnNotice = First;
  Journal.clear();
  delete Source;
  EXPECT_EQ(Journal, (std::vector<std::string>{"destroy Source", "Second hears remove Source", "destroy First"}));
  delete Second;
}

TEST_F(ComponentTest, ComponentFreedWhileItsOwnerIsDestroyedLeavesTheList) {
  auto* Form = new TProbe(nullptr, "Form");
  auto* Victim = new TProbe(Form, "Victim");
  auto* Killer = new TSiblingKiller(Form, "Killer"); // destroyed first: created last
  Killer->DeleteOnDestroy = Victim;
  Journal.clear();
  delete Form; // under ASan a stale pointer in Form's list would show here
  // The killer's own destructor body runs before its probe part journals.
  EXPECT_EQ(Journal, (std::vector<std::string>{"destroy Form", "destroy Victim", "destroy Killer"}));
}

TEST_F(ComponentTest, ComponentFreedByANoticeDuringOwnerDestruction) {
  auto* Form = new TProbe(nullptr, "Form");
  auto* Victim = new TProbe(Form, "Victim");
  auto* Watched = new TProbe(Form, "Watched");
  TProbe Outsider(nullptr, "Outsider");
  // Outsider hears of Watched going and deletes Victim, a sibling that the
  // form has not reached yet.
  Watched->FreeNotification(&Outsider);
  Outsider.DeleteOnNotice = Victim;
  Journal.clear();
  delete Form;
  EXPECT_EQ(Journal, (std::vector<std::string>{"destroy Form", "destroy Watched", "Outsider hears remove Watched",
                                               "destroy Victim"}));
}

TEST_F(ComponentTest, DesigningPassesToOwnedAndInsertedComponents) {
  TComponent Form(nullptr);
  auto* Existing = new TComponent(&Form);
  Form.SetDesigning(true);
  EXPECT_TRUE(Existing->ComponentState().Contains(csDesigning));
  auto* Added = new TComponent(&Form);
  EXPECT_TRUE(Added->ComponentState().Contains(csDesigning));
  Form.SetDesigning(false, false);
  EXPECT_FALSE(Form.ComponentState().Contains(csDesigning));
  EXPECT_TRUE(Existing->ComponentState().Contains(csDesigning));
}

TEST_F(ComponentTest, DestroyComponentsEmptiesTheOwner) {
  TProbe Form(nullptr, "Form");
  new TProbe(&Form, "A");
  new TProbe(&Form, "B");
  Journal.clear();
  Form.DestroyComponents();
  EXPECT_EQ(Form.ComponentCount(), 0);
  EXPECT_EQ(Journal, (std::vector<std::string>{"destroy B", "destroy A"}));
}

} // namespace
