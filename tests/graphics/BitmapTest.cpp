// TBitmap and the bitmap resources: pictures compiled in as pixel art,
// registered by name or number, loaded, resized, copied and saved.

#include "platform/graphics/Bitmap.h"
#include "PixelFixture.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/BitmapResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace platform {
namespace {

// Rows run top to bottom with one letter per pixel, and their size must match the 8 by 4 given at
// registration. Row 0 has its '#' at column 4, so pixel (4, 0) loads black and (3, 0) white.
constexpr std::string_view ArrowRows[] = {
    "....#...", //
    "...##...", //
    "..###...", //
    ".####...", //
};
constexpr TPaletteEntry BlackOnWhite[] = {{'#', clBlack}, {'.', clWhite}};

// The registry outlives a single test, so the fixture registers the same picture under a name and
// a number before a test and takes both out afterwards.
class BitmapResourceTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterBitmapResource("TEST_ARROW", 8, 4, ArrowRows, BlackOnWhite);
    RegisterBitmapResource(9001, 8, 4, ArrowRows, BlackOnWhite);
  }
  void TearDown() override {
    UnregisterBitmapResource("TEST_ARROW");
    UnregisterBitmapResource(9001);
  }
};

TEST_F(BitmapResourceTest, LoadsByNameInAnyCaseAndByNumber) {
  TBitmap ByName, ById;
  ByName.LoadFromResourceName("test_arrow");
  ById.LoadFromResourceID(9001);
  for (TBitmap* B : {&ByName, &ById}) {
    EXPECT_EQ(B->GetWidth(), 8);
    EXPECT_EQ(B->GetHeight(), 4);
    EXPECT_EQ(B->GetCanvas()->GetPixels(4, 0), clBlack);
    EXPECT_EQ(B->GetCanvas()->GetPixels(3, 0), clWhite);
    EXPECT_EQ(B->GetCanvas()->GetPixels(1, 3), clBlack);
    EXPECT_EQ(B->GetTransparentColor(), clWhite);
  }
  // LoadBitmap hands its caller a handle that DeleteObject has to free. The ASSERT ends the test
  // on null, before GetObject would use it.
  HBITMAP Loaded = LoadBitmap(1, "Test_Arrow");
  ASSERT_NE(Loaded, nullptr);
  BITMAP Info;
  GetObject(Loaded, Info);
  EXPECT_EQ(Info.bmWidth, 8);
  DeleteObject(Loaded);
}

TEST_F(BitmapResourceTest, UnknownResourcesRaiseResNotFoundWithTheirNameAndKeepThePicture) {
  TBitmap B;
  B.LoadFromResourceID(9001);
  const struct {
    std::function<void()> Load;
    const char* Message;
  } Cases[] = {
      {[&] { B.LoadFromResourceName("NO_SUCH_GLYPH"); }, "Resource NO_SUCH_GLYPH not found"},
      {[&] { B.LoadFromResourceID(4242); }, "Resource 4242 not found"},
  };
  for (const auto& C : Cases) {
    try {
      C.Load();
      // Reached only when nothing was thrown; without it a load that wrongly succeeded would pass
      // unnoticed.
      ADD_FAILURE() << C.Message << ": loaded";
    } catch (const EResNotFound& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
    EXPECT_EQ(B.GetWidth(), 8) << "the old picture stays";
  }
  EXPECT_EQ(LoadBitmap(1, 4242), nullptr);
}

// Each case breaks one rule of a picture declared as 3 by 2: a row of two letters, a letter the
// palette lacks, and a missing row. Rows and columns in the messages count from 0, so "#x#" has
// its 'x' at column 1.
TEST(BitmapResources, BadPixelArtIsRefusedWithItsPlace) {
  const std::string_view Short[] = {"#.#", "#."};
  const std::string_view Strange[] = {"#.#", "#x#"};
  const std::string_view OneRow[] = {"###"};
  const struct {
    std::span<const std::string_view> Rows;
    const char* Fragment;
  } Cases[] = {
      {Short, "row 1 has 2 pixels"},
      {Strange, "letter 'x' at column 1 of row 1"},
      {OneRow, "1 rows where 2 were declared"},
  };
  for (const auto& C : Cases) {
    try {
      RegisterBitmapResource("BAD", 3, 2, C.Rows, BlackOnWhite);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& E) {
      EXPECT_NE(E.Message().find(C.Fragment), std::string::npos) << E.Message();
      EXPECT_NE(E.Message().find("BAD"), std::string::npos);
    }
  }
  EXPECT_FALSE(HasBitmapResource("BAD"));
}

TEST(Bitmap, ResizingKeepsThePixelsAtTheTopLeft) {
  TBitmap B;
  EXPECT_TRUE(B.Empty());
  B.SetSize(4, 4);
  B.GetCanvas()->GetBrush()->SetColor(clRed);
  B.GetCanvas()->FillRect({0, 0, 4, 4});
  // Widening from 4 to 6 keeps columns 0 to 3 and adds columns 4 and 5 in white, not in the
  // brush's red.
  B.SetWidth(6);
  EXPECT_EQ(B.GetCanvas()->GetPixels(3, 3), clRed);
  EXPECT_EQ(B.GetCanvas()->GetPixels(5, 3), clWhite);
  B.SetHeight(2);
  EXPECT_EQ(B.GetHeight(), 2);
  EXPECT_EQ(B.GetCanvas()->GetPixels(0, 1), clRed);
}

TEST(Bitmap, SizesNoSurfaceCanHoldAreErrorsAndNegativeOnesEmpty) {
  TBitmap B;
  B.SetSize(4, 4);
  EXPECT_THROW(B.SetSize(100000, 10), EInvalidGraphicOperation);
  EXPECT_EQ(B.GetWidth(), 4); // unchanged after the failure
  // A negative side does not throw: it empties the picture even though the other side is positive.
  B.SetSize(-3, 5);
  EXPECT_TRUE(B.Empty());
}

TEST(Bitmap, ChangesAndDrawingAreAnnounced) {
  TBitmap B;
  int Changes = 0;
  B.SetOnChange(TNotifyEvent([&](TObject*) { ++Changes; }));
  B.SetSize(3, 3);
  B.SetSize(3, 3); // the same size: nothing
  B.GetCanvas()->FillRect({0, 0, 1, 1});
  B.SetTransparent(true);
  // The three are the first SetSize, the FillRect made through the canvas, and SetTransparent.
  EXPECT_EQ(Changes, 3);
}

TEST(Bitmap, AssignCopiesPixelsThatThenGoTheirOwnWay) {
  TBitmap A, B;
  A.SetSize(2, 2);
  A.GetCanvas()->SetPixels(0, 0, clBlue);
  A.SetTransparent(true);
  B.Assign(&A);
  EXPECT_EQ(B.GetWidth(), 2);
  EXPECT_TRUE(B.GetTransparent());
  EXPECT_EQ(B.GetCanvas()->GetPixels(0, 0), clBlue);
  // Writing to A after the copy shows whether the two share pixels: B must still read blue.
  A.GetCanvas()->SetPixels(0, 0, clRed);
  EXPECT_EQ(B.GetCanvas()->GetPixels(0, 0), clBlue);
  B.Assign(nullptr);
  EXPECT_TRUE(B.Empty());
}

TEST(Bitmap, HandlesCanBeTakenAndGiven) {
  TBitmap B;
  B.SetSize(5, 1);
  // ReleaseHandle passes ownership to the test; SetHandle below gives it back, so there is no
  // DeleteObject here.
  HBITMAP Taken = B.ReleaseHandle();
  EXPECT_TRUE(B.Empty());
  EXPECT_EQ(Taken->Width(), 5);
  B.SetHandle(Taken); // owned by the bitmap again
  EXPECT_EQ(B.GetWidth(), 5);
  B.GetCanvas()->SetPixels(4, 0, clLime);
  EXPECT_EQ(B.GetHandle()->GetPixel(4, 0), clLime);
}

TEST(Bitmap, SavesAPngThatReadsBackTheSame) {
  TBitmap B;
  B.SetSize(3, 2);
  B.GetCanvas()->SetPixels(1, 1, RGB(10, 200, 30));
  const std::string Path = (std::filesystem::path(ZELMAR_SHEET_DIR) / "bitmap-roundtrip.png").string();
  B.SaveToPNG(Path);
  cairo_surface_t* Read = cairo_image_surface_create_from_png(Path.c_str());
  ASSERT_EQ(cairo_surface_status(Read), CAIRO_STATUS_SUCCESS);
  // The stride is in bytes and is added before the cast, so Row points at row 1.
  const auto* Row =
      reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(Read) + cairo_image_surface_get_stride(Read));
  // Cairo keeps red high and blue low, unlike TColor: 10, 200 and 30 are 0x0A, 0xC8 and 0x1E. The
  // mask drops the top byte, which carries no colour.
  EXPECT_EQ(Row[1] & 0xFFFFFF, 0x0AC81Eu);
  cairo_surface_destroy(Read);
  EXPECT_THROW(B.SaveToPNG("/nonexistent-dir/x.png"), EInvalidGraphicOperation);
}

} // namespace
} // namespace platform
