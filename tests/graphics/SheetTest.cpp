// Writes a picture sheet of the frame controls in every state and of text
// in every alignment, for people to look at: sheet.png at true size and
// sheet-x3.png magnified, in the build directory (or $ZELMAR_SHEET_DIR).
// The checks here only make sure the sheet is whole; the rules themselves
// are pinned by the other tests.

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/SurfacePNG.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {
namespace {

// Paints one tall picture from stacked sections and saves it as PNG files at true and triple size.
// Each section function receives the top of its band and returns the top of the next, so the order
// of the calls in the test is the order on the sheet. They share one device context, and with it
// the selected font and background mode, so a section that changes the font has to put it back.
// The final checks cover the total height and the size of the written file.
constexpr unsigned States[] = {
    0,
    DFCS_CHECKED,
    DFCS_PUSHED,
    DFCS_CHECKED | DFCS_PUSHED,
    DFCS_INACTIVE,
    DFCS_CHECKED | DFCS_INACTIVE,
    DFCS_PUSHED | DFCS_INACTIVE,
    DFCS_CHECKED | DFCS_PUSHED | DFCS_INACTIVE,
};
// Column headings, matched to States by index; the two tables have to keep the same length and
// order.
constexpr const char* StateNames[] = {"normal",   "checked",  "pushed",   "ch+push",
                                      "inactive", "ch+inact", "pu+inact", "all"};

// One row of the sheet: its label, the button flags that are combined with each state, and the
// size of the cell to draw in.
struct TKind {
  const char* Name;
  unsigned Flags;
  TSize Cell;
};

constexpr TKind Kinds[] = {
    {"check", DFCS_BUTTONCHECK, {13, 13}},
    {"3-state", DFCS_BUTTON3STATE, {13, 13}},
    {"radio", DFCS_BUTTONRADIO, {13, 13}},
    {"push", DFCS_BUTTONPUSH, {50, 20}},
    {"flat check", DFCS_BUTTONCHECK | DFCS_FLAT, {13, 13}},
    {"flat radio", DFCS_BUTTONRADIO | DFCS_FLAT, {13, 13}},
    {"flat push", DFCS_BUTTONPUSH | DFCS_FLAT, {50, 20}},
    {"mono check", DFCS_BUTTONCHECK | DFCS_MONO, {13, 13}},
    {"check 20", DFCS_BUTTONCHECK, {20, 20}},
    {"radio 26", DFCS_BUTTONRADIO, {26, 26}},
};

std::string SheetDir() {
  // The environment variable wins at run time; otherwise the macro of the same name, fixed at
  // build time, supplies the directory.
  if (const char* Dir = std::getenv("ZELMAR_SHEET_DIR")) return Dir;
  return ZELMAR_SHEET_DIR;
}

void Label(HDC DC, int X, int Y, const std::string& Text) { TextOut(DC, X, Y, Text); }

int DrawFrameControls(HDC DC, int Top) {
  // Columns are 64 pixels apart and the widest cell is 50, which leaves at least 14 pixels between
  // neighbours.
  const int Left = 80, Column = 64;
  for (int S = 0; S < 8; ++S) Label(DC, Left + S * Column, Top, StateNames[S]);
  int Y = Top + 18;
  for (const TKind& Kind : Kinds) {
    // Centres a label, taken as 13 pixels high, on its cell: a cell 26 high moves the label down
    // by 6, one 13 high by 0.
    Label(DC, 8, Y + (Kind.Cell.cy - 13) / 2, Kind.Name);
    for (int S = 0; S < 8; ++S) {
      const TRect Cell = Bounds(Left + S * Column, Y, Kind.Cell.cx, Kind.Cell.cy);
      DrawFrameControl(DC, Cell, DFC_BUTTON, Kind.Flags | States[S]);
    }
    Y += Kind.Cell.cy + 8;
  }
  return Y;
}

int DrawScrollArrows(HDC DC, int Top) {
  Label(DC, 8, Top + 2, "scroll");
  constexpr unsigned Directions[] = {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT};
  int X = 80;
  // Three groups of four arrows, normal, pushed and inactive, run along one line: twelve 16-pixel
  // cells at steps of 20, ending at x = 316.
  for (unsigned Extra : {0u, unsigned(DFCS_PUSHED), unsigned(DFCS_INACTIVE)})
    for (unsigned D : Directions) {
      DrawFrameControl(DC, Bounds(X, Top, 16, 16), DFC_SCROLL, D | Extra);
      X += 20;
    }
  return Top + 24;
}

int DrawSystemBitmap(HDC DC, int Top) {
  Label(DC, 8, Top + 14, "OBM_CHECKBOXES");
  HBITMAP Boxes = LoadBitmap(0, OBM_CHECKBOXES);
  BITMAP Info;
  GetObject(Boxes, Info);
  DC->DrawBitmap(120, Top, Boxes, Bounds(0, 0, Info.bmWidth, Info.bmHeight), clNone);
  // The bitmap may be released only after it is drawn. Info is a separate structure, so its height
  // still serves for the return value.
  DeleteObject(Boxes);
  return Top + Info.bmHeight + 8;
}

int DrawAlignments(HDC DC, int Top) {
  constexpr unsigned Horizontal[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
  constexpr unsigned Vertical[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
  constexpr const char* Names[3][3] = {{"left top", "centre top", "right top"},
                                       {"left middle", "centre middle", "right middle"},
                                       {"left bottom", "centre bottom", "right bottom"}};
  for (int V = 0; V < 3; ++V)
    for (int H = 0; H < 3; ++H) {
      // Cells of 128 by 38 at steps of 136 by 44 leave gaps of 8 and 6 pixels.
      TRect R = Bounds(8 + H * 136, Top + V * 44, 128, 38);
      FillRect(DC, R, clWindow);
      FrameRect(DC, R, clBtnShadow);
      // The inset keeps text aligned to a side from touching the frame.
      InflateRect(R, -2, -2);
      // By the Win32 text rules, DT_VCENTER and DT_BOTTOM work only together with DT_SINGLELINE.
      DrawText(DC, Names[V][H], R, Horizontal[H] | Vertical[V] | DT_SINGLELINE);
    }
  return Top + 3 * 44 + 4;
}

int DrawTextSamples(HDC DC, int Top) {
  TRect Wrap = Bounds(8, Top, 150, 60);
  FillRect(DC, Wrap, clWindow);
  // The inset goes to a copy, so Wrap keeps the bounds of the filled box.
  TRect Inner = Wrap;
  InflateRect(Inner, -2, -2);
  DrawText(DC, "Word-wrapped text breaks at blanks and keeps long words whole.", Inner, DT_WORDBREAK);
  TRect Lines = Bounds(166, Top, 110, 60);
  FillRect(DC, Lines, clWindow);
  InflateRect(Lines, -2, -2);
  DrawText(DC, "Line one\nline two\r\nthree, centred", Lines, DT_CENTER);
  TRect Prefix = Bounds(284, Top, 130, 20);
  DrawText(DC, "&File  &&  Save &As", Prefix, DT_LEFT);
  Prefix = Bounds(284, Top + 20, 130, 20);
  DrawText(DC, "&File  &&  (no prefix)", Prefix, DT_NOPREFIX);
  // This rectangle is 70 pixels wide instead of 130, to make the text too long and bring out the
  // ellipsis.
  Prefix = Bounds(284, Top + 40, 70, 20);
  DrawText(DC, "An ellipsis at the end", Prefix, DT_END_ELLIPSIS | DT_SINGLELINE);
  return Top + 68;
}

int DrawFonts(HDC DC, int Top) {
  struct TSample {
    const char* Name;
    int Height;
    TFontStyles Style;
  };
  const TSample Samples[] = {
      {"MS Sans Serif", -11, {}},         {"MS Sans Serif", -11, {fsBold}},
      {"MS Sans Serif", -11, {fsItalic}}, {"MS Sans Serif", -11, {fsUnderline, fsStrikeOut}},
      {"Courier New", -13, {}},           {"Times New Roman", -16, {}},
  };
  int X = 8;
  for (const TSample& S : Samples) {
    TLogFont Font;
    Font.Name = S.Name;
    Font.Height = S.Height;
    Font.Style = S.Style;
    DC->SelectFont(Font);
    TextOut(DC, X, Top, "Aa Wg 123");
    // The width depends on the selected font, so it is measured after SelectFont; 12 pixels
    // separate the samples.
    X += DC->GetTextExtentPoint("Aa Wg 123").cx + 12;
  }
  // Puts the default font back, or the captions of the next section would appear in Times New
  // Roman.
  DC->SelectFont(TLogFont{});
  return Top + 24;
}

// A check box, a radio button and a push button as a control would paint
// them: face, caption with its prefix, focus rectangle.
int DrawMockControls(HDC DC, int Top) {
  DrawFrameControl(DC, Bounds(8, Top + 2, 13, 13), DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  TRect Caption = Bounds(25, Top, 80, 17);
  DrawText(DC, "&Check box", Caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  TRect Focus = Caption;
  // DT_CALCRECT measures without drawing, which shrinks Focus to the width of the caption. The
  // height is then replaced by that of the caption box less a pixel at top and bottom, so the
  // focus rectangle spans Top + 1 to Top + 16.
  DrawText(DC, "&Check box", Focus, DT_CALCRECT | DT_SINGLELINE);
  InflateRect(Focus, 1, 0);
  Focus.Top = Caption.Top + 1;
  Focus.Bottom = Caption.Bottom - 1;
  DrawFocusRect(DC, Focus);
  DrawFrameControl(DC, Bounds(120, Top + 2, 13, 13), DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
  TRect Radio = Bounds(137, Top, 80, 17);
  DrawText(DC, "&Radio", Radio, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  const TRect Push = Bounds(232, Top - 2, 75, 23);
  DrawFrameControl(DC, Push, DFC_BUTTON, DFCS_BUTTONPUSH);
  TRect PushText = Push;
  DrawText(DC, "&OK", PushText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const TRect Down = Bounds(316, Top - 2, 75, 23);
  DrawFrameControl(DC, Down, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
  TRect DownText = Down;
  // The caption of the pushed button moves one pixel right and down, along with the sunken face.
  OffsetRect(DownText, 1, 1);
  DrawText(DC, "Cancel", DownText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  TRect Edges = Bounds(400, Top - 2, 23, 23);
  for (unsigned Edge : {unsigned(EDGE_RAISED), unsigned(EDGE_SUNKEN), unsigned(EDGE_ETCHED), unsigned(EDGE_BUMP)}) {
    // DrawEdge takes its rectangle by reference, so it gets a copy and Edges keeps its place for
    // the step of 28 pixels.
    TRect E = Edges;
    DrawEdge(DC, E, Edge, BF_RECT);
    OffsetRect(Edges, 28, 0);
  }
  return Top + 30;
}

// Writes an enlarged copy of Source, which stays the caller's; the larger surface and its context
// are released here.
void Magnify(cairo_surface_t* Source, const std::string& Path, int Factor) {
  const int W = cairo_image_surface_get_width(Source), H = cairo_image_surface_get_height(Source);
  cairo_surface_t* Big = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W * Factor, H * Factor);
  cairo_t* Cr = cairo_create(Big);
  // The scale has to be set before the source, because cairo fixes the source's position and size
  // by the transformation in force at that moment.
  cairo_scale(Cr, Factor, Factor);
  cairo_set_source_surface(Cr, Source, 0, 0);
  // The filter belongs to the current source pattern, so it is set after the source.
  // Nearest-neighbour sampling turns each pixel into a plain block; a smoothing filter would blur
  // the details the sheet is meant to show.
  cairo_pattern_set_filter(cairo_get_source(Cr), CAIRO_FILTER_NEAREST);
  cairo_paint(Cr);
  cairo_destroy(Cr);
  SaveSurfaceToPNG(Big, Path);
  cairo_surface_destroy(Big);
}

TEST(Sheet, WritesFrameControlsAndTextSheet) {
  TBitmapImage Sheet(600, 620);
  TCairoDC DC(Sheet.Surface());
  FillRect(&DC, Bounds(0, 0, 600, 620), clBtnFace);
  // Text drawn without a background box lets the face colour and the filled cells show through.
  SetBkMode(&DC, TRANSPARENT);
  int Y = DrawFrameControls(&DC, 8);
  Y = DrawScrollArrows(&DC, Y);
  Y = DrawSystemBitmap(&DC, Y);
  Y = DrawAlignments(&DC, Y);
  Y = DrawTextSamples(&DC, Y);
  Y = DrawFonts(&DC, Y);
  Y = DrawMockControls(&DC, Y);
  // With the present tables the sections end at 270, 294, 341, 477, 545, 569 and 599, which leaves
  // 21 pixels. A new row 13 pixels high takes 21, so one more still fits exactly.
  EXPECT_LE(Y, 620) << "the sheet's contents run off its bottom";

  const std::string Dir = SheetDir();
  // The directory has to exist before the PNG files are written; one that is already there is no
  // error.
  std::filesystem::create_directories(Dir);
  SaveSurfaceToPNG(Sheet.Surface(), Dir + "/sheet.png");
  Magnify(Sheet.Surface(), Dir + "/sheet-x3.png", 3);
  EXPECT_TRUE(std::filesystem::file_size(Dir + "/sheet.png") > 1000);
}

} // namespace
} // namespace platform
