// Event handlers in the designer: the designed form class's own published
// methods, bound by the form file but never run at design time.
#include "SurfaceTestSupport.h"

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Published.h"

namespace surface_test {

// Declares a form class with three published methods and uses it to check how the designer treats
// event handlers. SetUp registers the class, reads a form text whose button names BuyClick, shows
// the form and puts a design surface over it. The tests then ask that surface for handler names,
// assign one and undo it, and a counter in the form class shows whether a click ran its handler.
class TShopForm : public TForm {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TForm::TForm;
  void BuyClick(TObject*) { ++Bought; }
  void SellClick(TObject*) { ++Sold; }
  // The second parameter gives it another signature than a click handler, so it must not be
  // offered for OnClick.
  void ShopResize(TObject*, TCloseAction&) {}
  int Bought = 0;
  int Sold = 0;
};

} // namespace surface_test

// A specialization has to be declared before anything instantiates the template for this type, so
// it stands ahead of the definition of ClassInfo. It cannot be written inside surface_test, hence
// the break in the namespace.
template <>
struct platform::Published<surface_test::TShopForm> {
  using T = surface_test::TShopForm;
  static constexpr auto Methods = std::tuple{Method<&T::BuyClick>("BuyClick"), Method<&T::SellClick>("SellClick"),
                                             Method<&T::ShopResize>("ShopResize")};
};

namespace surface_test {

const TClassInfo& TShopForm::ClassInfo() { return ClassInfoOf<TShopForm, TForm>("TShopForm"); }

namespace {

class TMethodsTest : public TSurfaceTest {
protected:
  void SetUp() override {
    TSurfaceTest::SetUp();
    // Comes before the read, which has to find TShopForm by its name.
    RegisterClass(TShopForm::ClassInfo());
    Shop = ReadDesignForm("object Shop: TShopForm\n"
                          "  Left = 100\n"
                          "  Top = 100\n"
                          "  BorderStyle = bsNone\n"
                          "  object Buy: TButton\n"
                          "    Left = 8\n"
                          "    Top = 8\n"
                          "    OnClick = BuyClick\n"
                          "  end\n"
                          "end\n");
    Shop->Show();
    Pump();
    Designer = std::make_unique<TDesignSurface>(*Shop);
    Buy = dynamic_cast<TButton*>(Shop->FindComponent("Buy"));
    ASSERT_NE(Buy, nullptr);
  }
  void TearDown() override {
    // The surface was made on the form, so it goes first.
    Designer.reset();
    Shop.reset();
    TSurfaceTest::TearDown();
  }
  const TTypeInfo& ClickType() const { return GetPropInfo(Buy, "OnClick")->PropType(); }

  std::unique_ptr<TForm> Shop;
  std::unique_ptr<TDesignSurface> Designer;
  TButton* Buy = nullptr;
};

TEST_F(TMethodsTest, AHandlerTheFileNamesIsShownButDoesNotRunAtDesignTime) {
  EXPECT_EQ(Designer->GetMethodName(GetMethodProp(Buy, "OnClick")), "BuyClick");
  Click(At(Buy, 5, 5));
  EXPECT_EQ(static_cast<TShopForm*>(Shop.get())->Bought, 0);
  EXPECT_EQ(Designer->Selection().front(), Buy);
}

TEST_F(TMethodsTest, TheHandlersOfferedAreTheFormClassesOwnOfTheEventsSignature) {
  std::vector<std::string> Names;
  Designer->GetMethods(ClickType(), [&](const std::string& N) { Names.push_back(N); });
  EXPECT_EQ(Names, (std::vector<std::string>{"BuyClick", "SellClick"}));
  // Handler names are matched without regard to case.
  EXPECT_TRUE(Designer->MethodExists("sellclick"));
  EXPECT_FALSE(Designer->MethodExists("Nothing"));
}

TEST_F(TMethodsTest, AnEventTakesAnExistingHandlerAndRefusesAnyOther) {
  const TMethod Sell = Designer->CreateMethod("SellClick", ClickType());
  EXPECT_EQ(Designer->GetMethodName(Sell), "SellClick");
  EXPECT_THROW(Designer->CreateMethod("Nothing", ClickType()), EPropertyError);
  EXPECT_THROW(Designer->CreateMethod("ShopResize", ClickType()), EPropertyError); // another signature
  EXPECT_THROW(Designer->RenameMethod("BuyClick", "PayClick"), EPropertyError);
  SetMethodProp(Buy, "OnClick", Sell);
  // SetMethodProp changes the button without going through the surface; Modified reports the
  // change, which gives Undo a step to take back.
  Designer->Modified();
  EXPECT_NE(WriteDesignForm(*Shop).find("OnClick = SellClick"), std::string::npos);
  Designer->Undo();
  // The button is looked up anew, so the check does not rely on Buy still being the same object
  // after the undo.
  EXPECT_EQ(Designer->GetMethodName(GetMethodProp(Shop->FindComponent("Buy"), "OnClick")), "BuyClick");
}

} // namespace
} // namespace surface_test
