// Frame controls drawn from the face cache look exactly like the same faces
// painted rectangle by rectangle: in every kind and state, at both dither
// phases, under clips and origins, on surfaces that are not images, and
// after the palette changes. The cache keeps to its budget.

#include "platform/graphics/FaceCache.h"
#include "PixelFixture.h"
#include "platform/graphics/FrameControlPainter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

using test::TPixelCanvas;

// Wide enough for the widest face, 40 pixels, at the rightmost place used, x = 7.
constexpr int Side = 48;

// The shared cache and the palette outlive a test. Clearing before and after keeps the picture
// counts exact and lets no themed colours pass to the next test.
class FaceCacheTest : public ::testing::Test {
protected:
  void SetUp() override { TFaceCache::Shared().Clear(); }
  void TearDown() override {
    ResetSysColors();
    TFaceCache::Shared().Clear();
  }

  // The face painted without the cache, as the painters describe it.
  static std::vector<TColor> Uncached(const TRect& R, unsigned Type, unsigned State,
                                      const std::function<void(TCairoDC&)>& Prepare = {}) {
    TPixelCanvas P(Side, Side, clRed);
    if (Prepare) Prepare(P.DC());
    TPaintList List;
    EXPECT_TRUE(PaintFrameControl(List, R, Type, State));
    P.DC().Paint(List);
    return P.Snapshot();
  }
  // Takes the ordinary drawing path, which may use and fill the shared cache, while Uncached
  // paints the list directly. Both start from the same red ground, so pixels that a face leaves
  // untouched are compared too.
  static std::vector<TColor> Drawn(const TRect& R, unsigned Type, unsigned State,
                                   const std::function<void(TCairoDC&)>& Prepare = {}) {
    TPixelCanvas P(Side, Side, clRed);
    if (Prepare) Prepare(P.DC());
    EXPECT_TRUE(DrawFrameControl(P.Handle(), R, Type, State));
    return P.Snapshot();
  }
};

struct TFaceCase {
  const char* Name;
  unsigned Type;
  unsigned State;
  TSize Size;
};

const TFaceCase Faces[] = {
    {"check", DFC_BUTTON, DFCS_BUTTONCHECK, {13, 13}},
    {"check, checked", DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED, {13, 13}},
    {"check, pushed and inactive (dithered)", DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_PUSHED | DFCS_INACTIVE, {13, 13}},
    {"3-state, checked", DFC_BUTTON, DFCS_BUTTON3STATE | DFCS_CHECKED, {13, 13}},
    {"check in a wide cell", DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED, {16, 13}},
    {"check, large", DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED, {27, 27}},
    {"flat check, pushed", DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | DFCS_PUSHED, {13, 13}},
    {"radio, checked", DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED, {13, 13}},
    {"radio larger than its cell", DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED, {10, 10}},
    {"radio, doubled, pushed and inactive", DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_PUSHED | DFCS_INACTIVE, {26, 26}},
    {"radio mask", DFC_BUTTON, DFCS_BUTTONRADIOMASK, {13, 13}},
    {"push", DFC_BUTTON, DFCS_BUTTONPUSH, {40, 20}},
    {"push, latched (dithered)", DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED, {40, 21}},
    {"flat push, inactive (dotted)", DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT | DFCS_INACTIVE, {31, 20}},
    {"scroll down", DFC_SCROLL, DFCS_SCROLLDOWN, {16, 16}},
    {"scroll left, pushed and inactive", DFC_SCROLL, DFCS_SCROLLLEFT | DFCS_PUSHED | DFCS_INACTIVE, {17, 15}},
};

TEST_F(FaceCacheTest, CachedFacesEqualTheUncachedPaintAtEitherDitherPhase) {
  // The second position of each phase is a different place with the same
  // phase: it must be served from the picture of the first.
  const TPoint Places[] = {{3, 4}, {4, 4}, {7, 2}, {2, 6}};
  for (const TFaceCase& F : Faces)
    for (const TPoint At : Places) {
      const TRect R = Bounds(At.X, At.Y, F.Size.cx, F.Size.cy);
      EXPECT_EQ(Drawn(R, F.Type, F.State), Uncached(R, F.Type, F.State)) << F.Name << " at " << At.X << "," << At.Y;
    }
  // Four places must leave only two pictures for each face. Faces without dithering are counted by
  // phase as well, and Uncached adds nothing.
  EXPECT_EQ(TFaceCache::Shared().Count(), 2 * std::size(Faces)) << "one picture per face and phase";
}

TEST_F(FaceCacheTest, CachedFacesKeepTheClipAndTheOrigin) {
  const auto Clipped = [](TCairoDC& DC) {
    // The origin comes first, so both clips are logical: the outer one is (3, 4, 35, 27) on the
    // device. The hole cuts into the face itself, so a picture copied without regard to the clip
    // would show there.
    DC.SetViewportOrg(5, 7);
    DC.IntersectClipRect({-2, -3, 30, 20});
    DC.ExcludeClipRect({8, 5, 12, 9});
  };
  for (const TFaceCase& F : Faces) {
    const TRect R = Bounds(-1, 1, F.Size.cx, F.Size.cy);
    Drawn(R, F.Type, F.State, Clipped); // leaves the picture in the cache
    EXPECT_EQ(Drawn(R, F.Type, F.State, Clipped), Uncached(R, F.Type, F.State, Clipped)) << F.Name;
  }
}

TEST_F(FaceCacheTest, PaletteChangeRepaintsFacesInTheNewColours) {
  const TRect R = Bounds(2, 3, 40, 21);
  const unsigned Latched = DFCS_BUTTONPUSH | DFCS_CHECKED;
  const unsigned Radio = DFCS_BUTTONRADIO | DFCS_CHECKED;
  // The classic faces are drawn first so that the cache already holds them when the palette
  // changes; a stale picture would then be returned and fail the comparison.
  const auto ClassicPush = Drawn(R, DFC_BUTTON, Latched);
  const auto ClassicRadio = Drawn(R, DFC_BUTTON, Radio);
  SetSysColor(COLOR_BTNFACE, clYellow);
  SetSysColor(COLOR_BTNSHADOW, clTeal);
  SetSysColor(COLOR_WINDOW, clAqua);
  const auto ThemedPush = Drawn(R, DFC_BUTTON, Latched);
  EXPECT_EQ(ThemedPush, Uncached(R, DFC_BUTTON, Latched));
  EXPECT_NE(ThemedPush, ClassicPush);
  EXPECT_EQ(Drawn(R, DFC_BUTTON, Radio), Uncached(R, DFC_BUTTON, Radio));
  ResetSysColors();
  EXPECT_EQ(Drawn(R, DFC_BUTTON, Latched), ClassicPush) << "back to the classic colours";
  EXPECT_EQ(Drawn(R, DFC_BUTTON, Radio), ClassicRadio);
}

// Cairo replays the recording later: after the cache has let go of the
// pixels, which the recording must not need any more.
std::vector<TColor> Replayed(const std::function<void(TCairoDC&)>& Draw) {
  // Records the drawing, empties the cache, and only then plays the recording onto an image. A
  // recording that still pointed at the cache's pixels would read memory already given up.
  const cairo_rectangle_t Extents{0, 0, Side, Side};
  cairo_surface_t* Recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &Extents);
  {
    TCairoDC DC(Recording, {Side, Side});
    DC.FillRect(Bounds(0, 0, Side, Side), TLogBrush{clRed, bsSolid});
    Draw(DC);
  }
  TFaceCache::Shared().Clear();
  TPixelCanvas P(Side, Side);
  cairo_t* Cr = cairo_create(P.Image().Surface());
  // The replay covers the whole canvas, as the recording begins with a full red fill.
  cairo_set_source_surface(Cr, Recording, 0, 0);
  cairo_paint(Cr);
  cairo_destroy(Cr);
  cairo_surface_destroy(Recording);
  return P.Snapshot();
}

TEST_F(FaceCacheTest, SurfacesThatAreNotImagesGetTheSamePixels) {
  for (const TFaceCase& F : Faces) {
    const TRect R = Bounds(5, 3, F.Size.cx, F.Size.cy);
    const auto Cached = Replayed([&](TCairoDC& DC) {
      DC.IntersectClipRect({0, 0, 20, Side});
      DC.DrawFrameControl(R, F.Type, F.State);
      // The same face is drawn twice so that the second call can be served from the picture left
      // by the first. The clip at x = 20 cuts through the wider faces.
      DC.DrawFrameControl(R, F.Type, F.State);
    });
    const auto Plain = Replayed([&](TCairoDC& DC) {
      DC.IntersectClipRect({0, 0, 20, Side});
      TPaintList List;
      PaintFrameControl(List, R, F.Type, F.State);
      DC.Paint(List);
    });
    EXPECT_EQ(Cached, Plain) << F.Name;
  }
}

// Four ways to leave the cache empty: a face too large, a type not supported, a state not
// supported, and an empty rectangle. The empty one still reports success, the two unsupported ones
// report failure.
TEST_F(FaceCacheTest, LargeFacesAndUnknownTypesAreNotKept) {
  const TRect Large = Bounds(0, 0, 300, 300);
  TPixelCanvas P(300, 300, clRed);
  EXPECT_TRUE(DrawFrameControl(P.Handle(), Large, DFC_BUTTON, DFCS_BUTTONPUSH));
  EXPECT_EQ(P.At(150, 150), ColorToRGB(clBtnFace)) << "drawn all the same";
  EXPECT_FALSE(DrawFrameControl(P.Handle(), Bounds(0, 0, 13, 13), DFC_CAPTION, 0));
  EXPECT_FALSE(DrawFrameControl(P.Handle(), Bounds(0, 0, 13, 13), DFC_SCROLL, 0x1E));
  EXPECT_TRUE(DrawFrameControl(P.Handle(), Bounds(4, 4, 0, 9), DFC_BUTTON, DFCS_BUTTONCHECK));
  EXPECT_EQ(TFaceCache::Shared().Count(), 0u);
  EXPECT_FALSE(TFaceCache::Keeps({DFC_BUTTON, 0, 300, 300, 0}));
  EXPECT_FALSE(TFaceCache::Keeps({DFC_BUTTON, 0, 0, 13, 0}));
  // A long side alone does not rule a face out: 1024 by 16 is 16384 pixels and is kept, while 300
  // by 300 is 90000 and is not.
  EXPECT_TRUE(TFaceCache::Keeps({DFC_BUTTON, DFCS_BUTTONPUSH, 1024, 16, 0})) << "a whole list item";
}

// Builds a one-row picture, so its cost to the budget is exactly the number passed in. The pixel
// values play no part in these tests.
TFacePicture PictureOf(int Pixels) {
  TFacePicture P;
  P.Width = Pixels;
  P.Height = 1;
  P.Pixels.assign(std::size_t(Pixels), 0xFF000000u);
  return P;
}

TEST_F(FaceCacheTest, BudgetDropsTheLeastRecentlyUsedPictures) {
  // A cache of its own, so pictures in the shared one do not count against the budget.
  TFaceCache Cache;
  const int Quarter = int(TFaceCache::BudgetPixels / 4);
  const TFaceKey A{DFC_BUTTON, 1, Quarter, 1, 0}, B{DFC_BUTTON, 2, Quarter, 1, 0}, C{DFC_BUTTON, 3, Quarter, 1, 0},
      D{DFC_BUTTON, 4, Quarter, 1, 0}, E{DFC_BUTTON, 5, Quarter, 1, 0};
  // Four quarters fill the budget exactly, and reaching the limit must not yet drop a picture.
  for (const TFaceKey& K : {A, B, C, D}) Cache.Add(K, PictureOf(Quarter));
  EXPECT_EQ(Cache.PixelCount(), TFaceCache::BudgetPixels);
  // Find also renews an entry's place in the order. Without this call A would be the oldest, and E
  // would push out A instead of B.
  ASSERT_NE(Cache.Find(A), nullptr); // A is now the most recently used
  Cache.Add(E, PictureOf(Quarter));
  EXPECT_EQ(Cache.Count(), 4u);
  EXPECT_LE(Cache.PixelCount(), TFaceCache::BudgetPixels);
  EXPECT_EQ(Cache.Find(B), nullptr) << "the oldest one unused since";
  for (const TFaceKey& K : {A, C, D, E}) EXPECT_NE(Cache.Find(K), nullptr);
}

TEST_F(FaceCacheTest, PaletteChangeEmptiesTheCache) {
  TFaceCache Cache;
  const TFaceKey K{DFC_BUTTON, DFCS_BUTTONCHECK, 13, 13, 0};
  Cache.Add(K, PictureOf(169));
  ASSERT_NE(Cache.Find(K), nullptr);
  // Sets the colour to the value it already has. The cache must still empty itself, so it goes by
  // the call and not by a difference in colours.
  SetSysColor(COLOR_BTNFACE, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(Cache.Find(K), nullptr) << "any palette change may alter a face";
  // Both counts are read after Find, so a cache that empties itself only at the next look-up
  // passes as well.
  EXPECT_EQ(Cache.Count(), 0u);
  EXPECT_EQ(Cache.PixelCount(), 0u);
}

} // namespace
} // namespace platform
