/*
 * Checks how a delegate is bound, compared, copied, cleared and called. The receiver class writes
 * each event call into its own log, so a test can tell which method ran and on which object, and a
 * class with two bases forces the bound pointer to be adjusted. Equality is tried for the
 * different kinds of target: object with method, callable, and none at all.
 */
#include "platform/core/Delegate.h"

#include "platform/core/Persistent.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

class TReceiver : public TObject {
public:
  // The digit tells whether the sender is the receiver itself, so "click:1;" shows that both the
  // object and the argument arrived unchanged.
  void Click(TObject* Sender) { Log += "click:" + std::to_string(Sender == this) + ";"; }
  void Other(TObject*) { Log += "other;"; }
  int Twice(int X) const { return 2 * X; }
  std::string Log;
};

// A second base puts the method's class at an offset inside the object.
struct TMixinBase {
  virtual ~TMixinBase() = default;
  int Pad = 0;
};
class TMixin : public TMixinBase, public TReceiver {};

TEST(Delegate, EmptyByDefault) {
  TNotifyEvent E;
  EXPECT_FALSE(E.Assigned());
  EXPECT_FALSE(static_cast<bool>(E));
  EXPECT_EQ(nullptr, E.Data());
  EXPECT_TRUE(E == TNotifyEvent());
  // Calling an empty event raises an exception instead of doing nothing, so a caller has to test
  // Assigned() first.
  EXPECT_THROW(E(nullptr), Exception);
}

TEST(Delegate, MemberBoundCallsAndCompares) {
  TReceiver A, B;
  TNotifyEvent E(&A, &TReceiver::Click);
  ASSERT_TRUE(E.Assigned());
  EXPECT_EQ(&A, E.Data());
  E(&A);
  EXPECT_EQ("click:1;", A.Log);

  TNotifyEvent Same;
  Same.Bind(&A, &TReceiver::Click);
  TNotifyEvent Copy = E;
  EXPECT_TRUE(E == Same);
  EXPECT_TRUE(E == Copy);
  EXPECT_FALSE(E == TNotifyEvent(&B, &TReceiver::Click)); // other object
  EXPECT_FALSE(E == TNotifyEvent(&A, &TReceiver::Other)); // other method
  EXPECT_FALSE(E == TNotifyEvent());

  E.Clear();
  EXPECT_FALSE(E.Assigned());
  // A copy holds its own binding, so clearing the original does not reach it.
  EXPECT_TRUE(Copy.Assigned());
}

TEST(Delegate, BindsThroughABaseAtAnOffset) {
  TMixin M;
  TNotifyEvent E(&M, &TReceiver::Click);
  // Data() is the address of the TReceiver part, which is where the method's class begins, not the
  // start of the whole object.
  EXPECT_EQ(static_cast<TReceiver*>(&M), E.Data());
  E(static_cast<TReceiver*>(&M));
  EXPECT_EQ("click:1;", M.Log);
}

TEST(Delegate, ConstMembersAndReturnValues) {
  const TReceiver R;
  TDelegate<int(int)> Twice(&R, &TReceiver::Twice);
  EXPECT_EQ(14, Twice(7));
  EXPECT_TRUE(Twice == TDelegate<int(int)>(&R, &TReceiver::Twice));
}

TEST(Delegate, CallablesEqualOnlyTheirCopies) {
  int Calls = 0;
  auto Lambda = [&Calls](TObject*) { ++Calls; };
  TNotifyEvent L1 = Lambda;
  TNotifyEvent L2 = Lambda;
  TNotifyEvent L1Copy = L1;
  L1(nullptr);
  L1Copy(nullptr);
  EXPECT_EQ(2, Calls);
  EXPECT_EQ(nullptr, L1.Data());
  EXPECT_TRUE(L1 == L1Copy);
  // Equality follows the delegate that was copied, not the callable's code: L1 and L2 were each
  // built from Lambda and so differ.
  EXPECT_FALSE(L1 == L2);
  TDelegate<int(int)> Plain = [](int X) { return X + 1; };
  EXPECT_EQ(3, Plain(2));
}

TEST(Delegate, NullTargetsLeaveItEmpty) {
  TReceiver* Nobody = nullptr;
  EXPECT_FALSE(TNotifyEvent(Nobody, &TReceiver::Click).Assigned());
  void (*NoFunction)(TObject*) = nullptr;
  EXPECT_FALSE(TNotifyEvent(NoFunction).Assigned());
  TReceiver R;
  void (TReceiver::*NoMethod)(TObject*) = nullptr;
  EXPECT_FALSE(TNotifyEvent(&R, NoMethod).Assigned());
}

} // namespace

// An event type is its delegate under a name: copied to the plain delegate
// and back, or to another event type of the signature, it still names the
// same object and method (it is not wrapped as a callable).
TEST(Delegate, AnEventTypeCopiesAsTheDelegateItIs) {
  using TPlain = TDelegate<void(TObject*)>;
  using TOtherEvent = TEvent<"TOtherEvent", void(TObject*)>;
  TReceiver A;
  TNotifyEvent E(&A, &TReceiver::Click);
  TPlain Plain = E;
  TNotifyEvent Back = Plain;
  TOtherEvent Other = E;
  EXPECT_TRUE(Plain == E);
  EXPECT_TRUE(Back == E);
  EXPECT_TRUE(Other == E);
  // An event holding a wrapped callable reports nullptr here, as L1 does above, so these two
  // checks tell a true copy from a wrapper.
  EXPECT_EQ(Back.Data(), &A);
  EXPECT_EQ(Other.Data(), &A);
  EXPECT_STREQ(TNotifyEvent::TypeName, "TNotifyEvent");
  EXPECT_STREQ(TOtherEvent::TypeName, "TOtherEvent");
  Other(&A);
  EXPECT_EQ(A.Log, "click:1;");
}
