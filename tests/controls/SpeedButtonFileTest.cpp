// TSpeedButton in form files: a button with its glyph written and read
// back, bad binary data refused, a bitmap inside a sub-object.
#include "SpeedButtonTestSupport.h"

#include "platform/controls/SpeedButton.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/graphics/BitmapResources.h"

#include <algorithm>
#include <functional>

namespace zelmar_test {
namespace {

// Writes forms holding bitmaps to text and reads them back, checking that properties and pixels
// survive and that damaged data raises a read error. The fixture registers the form and the
// button, because the reader builds objects from class names. A pair of local classes, a graphic
// control with a sub-object that owns a bitmap, extends the check to a nested property path; their
// property tables come before the ClassInfo definitions that use them.
class TSpeedButtonFileTest : public TSpeedButtonTest {
protected:
  void SetUp() override {
    TSpeedButtonTest::SetUp();
    RegisterClasses({&TForm::ClassInfo(), &TSpeedButton::ClassInfo()});
  }
};

TEST_F(TSpeedButtonFileTest, AButtonWithItsGlyphRoundTripsThroughAFormFile) {
  std::unique_ptr<TForm> Source(new TForm(nullptr));
  Source->SetName("Tools");
  auto* B = new TSpeedButton(Source.get());
  B->SetName("Next");
  B->SetParent(Source.get());
  B->SetBounds(4, 5, 30, 28);
  B->GetGlyph()->LoadFromResourceID(ArrowId);
  // Sets the default on purpose after the glyph is loaded, so the later check can require that
  // NumGlyphs is missing from the text.
  B->SetNumGlyphs(1);
  B->SetFlat(true);
  B->SetGroupIndex(2);
  B->SetAllowAllUp(true);
  B->SetDown(true);
  B->SetCaption("Go");
  B->SetLayout(blGlyphTop);
  B->SetMargin(2);
  // A negative value, to show that the sign survives the text form.
  B->SetSpacing(-1);
  B->SetTag(7);
  B->SetHint("Next record");
  B->SetCursor(crHandPoint);
  // A second button left at its defaults. It is written after the first, so a search from its
  // header onwards sees just its own part.
  auto* Plain = new TSpeedButton(Source.get());
  Plain->SetName("Plain");
  Plain->SetParent(Source.get());

  const std::string Text = WriteComponentToText(Source.get());
  // The data starts on its own line, two spaces deeper than the property. 424D is hex for the
  // letters BM, which open a BMP file.
  EXPECT_NE(Text.find("    Glyph.Data = {\n      424D"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Layout = blGlyphTop"), std::string::npos) << Text;
  const std::size_t PlainAt = Text.find("object Plain: TSpeedButton");
  ASSERT_NE(PlainAt, std::string::npos);
  // The search starts at the plain button's header; from the beginning it would hit the first
  // button's glyph.
  EXPECT_EQ(Text.find("Glyph", PlainAt), std::string::npos) << "an empty glyph is not written";
  EXPECT_EQ(Text.find("NumGlyphs"), std::string::npos) << "defaults are not written";

  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* R = dynamic_cast<TSpeedButton*>(Read->FindComponent("Next"));
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(R->BoundsRect(), Bounds(4, 5, 30, 28));
  EXPECT_TRUE(R->GetFlat());
  EXPECT_EQ(R->GetGroupIndex(), 2);
  EXPECT_TRUE(R->GetAllowAllUp());
  EXPECT_TRUE(R->GetDown());
  EXPECT_EQ(R->GetCaption(), "Go");
  EXPECT_EQ(R->GetLayout(), blGlyphTop);
  EXPECT_EQ(R->GetMargin(), 2);
  EXPECT_EQ(R->GetSpacing(), -1);
  EXPECT_EQ(R->GetTag(), 7);
  EXPECT_EQ(R->GetHint(), "Next record");
  EXPECT_EQ(R->GetCursor(), crHandPoint);
  ASSERT_EQ(R->GetGlyph()->GetWidth(), 8);
  ASSERT_EQ(R->GetGlyph()->GetHeight(), 8);
  for (int Y = 0; Y < 8; ++Y)
    for (int X = 0; X < 8; ++X)
      EXPECT_EQ(R->GetGlyph()->GetCanvas()->GetPixels(X, Y), B->GetGlyph()->GetCanvas()->GetPixels(X, Y))
          << X << "," << Y;
  // Compares the two texts in full, which also covers properties without a check of their own
  // above.
  EXPECT_EQ(WriteComponentToText(Read.get()), Text) << "written again the same";
}

TEST_F(TSpeedButtonFileTest, BadBinaryDataIsAReadErrorAndLeavesNothingBehind) {
  TBitmap Good;
  Good.SetSize(1, 1);
  std::string Hex;
  // Each byte gives two digits, high half first: 0x4D becomes 4 (0x4D >> 4), then D (0x4D & 15 =
  // 13). The unsigned type keeps the index from going negative.
  for (unsigned char C : Good.SaveToBMP()) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    Hex += Digits[C >> 4];
    Hex += Digits[C & 15];
  }
  // The caller supplies the braces together with the data, so a case can leave one out or put a
  // string there instead.
  const auto Form = [](const std::string& Data) {
    return "object F: TForm\n  object B: TSpeedButton\n    Glyph.Data = " + Data + "\n  end\nend\n";
  };
  // The undamaged data must load first; otherwise the errors below could come from the surrounding
  // text.
  std::unique_ptr<TComponent> Fine(ReadComponentFromText(Form("{" + Hex + "}")));
  EXPECT_EQ(dynamic_cast<TSpeedButton*>(Fine->FindComponent("B"))->GetGlyph()->GetWidth(), 1);
  // Each case breaks one thing. The XY case and the shortened one keep an even number of digits,
  // so they cannot fail merely for being odd.
  const struct {
    const char* What;
    std::string Text;
  } Cases[] = {
      {"odd digits", Form("{" + Hex + "0}")},
      {"not hex", Form("{" + Hex.substr(0, 10) + "XY}")},
      {"unterminated", Form("{" + Hex)},
      {"not a bitmap", Form("{00112233}")},
      {"cut short", Form("{" + Hex.substr(0, Hex.size() - 2) + "}")},
      {"a string", Form("'abc'")},
      {"on a property without data", "object F: TForm\n  object B: TSpeedButton\n    Font.Data = {00}\n  end\nend\n"},
  };
  const int Before = Screen->FormCount();
  for (const auto& C : Cases) {
    // The smart pointer frees the form should the read succeed against expectation.
    EXPECT_THROW(std::unique_ptr<TComponent>(ReadComponentFromText(C.Text)), EReadError) << C.What;
    EXPECT_EQ(Screen->FormCount(), Before) << C.What << ": no half-built form";
  }
  // The reader's length limit holds for binary data too.
  const std::string Text = Form("{" + Hex + "}"); // the reader only views it
  TReader Limited(Text);
  // The same data loaded above without this limit, so the error comes from the limit: even a
  // bitmap of one pixel has headers far longer than 16 bytes.
  Limited.SetMaxStringLength(16);
  EXPECT_THROW(Limited.ReadRootComponent(nullptr), EReadError);
  EXPECT_EQ(Screen->FormCount(), Before);
}

// A sub-object holding a bitmap, stored as "Picture.Bitmap.Data".
class TPictureHolder : public TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  TBitmap* GetBitmap() const { return FBitmap.get(); }
  // Copies the contents into the holder's own bitmap, so the caller keeps its object and the
  // pointer from GetBitmap stays the same.
  void SetBitmap(TBitmap* Value) { FBitmap->Assign(Value); }

private:
  std::unique_ptr<TBitmap> FBitmap = std::make_unique<TBitmap>();
};

class TPictureImage : public TGraphicControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TGraphicControl::TGraphicControl;
  TPictureHolder* GetPicture() const { return FPicture.get(); }

private:
  // Made together with the control and never replaced, so GetPicture does not return null.
  std::unique_ptr<TPictureHolder> FPicture = std::make_unique<TPictureHolder>();
};

} // namespace
} // namespace zelmar_test

namespace platform {
template <>
struct Published<zelmar_test::TPictureHolder> {
  using T = zelmar_test::TPictureHolder;
  static constexpr auto Props = std::tuple{Prop<&T::GetBitmap, &T::SetBitmap>("Bitmap")};
};
template <>
struct Published<zelmar_test::TPictureImage> {
  using T = zelmar_test::TPictureImage;
  // Has a getter and no setter: the reader fills the holder the control already has, going down
  // the path to its bitmap.
  static constexpr auto Props = std::tuple{Prop<&T::GetPicture>("Picture")};
};
} // namespace platform

namespace zelmar_test {
namespace {

const TClassInfo& TPictureHolder::ClassInfo() { return ClassInfoOf<TPictureHolder, TPersistent>("TPictureHolder"); }
const TClassInfo& TPictureImage::ClassInfo() { return ClassInfoOf<TPictureImage, TGraphicControl>("TPictureImage"); }

TEST_F(TSpeedButtonFileTest, ABitmapInsideASubObjectRoundTripsToo) {
  // The fixture does not register this class, so the test does, and takes it out again at the end
  // to leave the registry as other tests expect it.
  RegisterClass(TPictureImage::ClassInfo());
  std::unique_ptr<TForm> Source(new TForm(nullptr));
  Source->SetName("Pictures");
  auto* Image = new TPictureImage(Source.get());
  Image->SetName("Image1");
  Image->SetParent(Source.get());
  Image->GetPicture()->GetBitmap()->SetSize(3, 2);
  // The last pixel of a 3 by 2 bitmap. Swapped sides or reversed rows would put the colour
  // elsewhere.
  Image->GetPicture()->GetBitmap()->GetCanvas()->SetPixels(2, 1, clNavy);
  const std::string Text = WriteComponentToText(Source.get());
  EXPECT_NE(Text.find("Picture.Bitmap.Data = {"), std::string::npos) << Text;
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* R = dynamic_cast<TPictureImage*>(Read->FindComponent("Image1"));
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(R->GetPicture()->GetBitmap()->GetWidth(), 3);
  EXPECT_EQ(R->GetPicture()->GetBitmap()->GetCanvas()->GetPixels(2, 1), clNavy);
  UnRegisterClass(TPictureImage::ClassInfo());
}

} // namespace
} // namespace zelmar_test
