/*
 * Keeps pictures in a process-wide table, by name and by number, and makes bitmaps from them.
 * Registering checks the letter rows and turns them into colours at once, so loading has only to
 * copy pixels. Each load builds a separate image that belongs to the caller, who may draw on it
 * without altering the table. The system check-box picture bypasses the table and is drawn anew on
 * request.
 */
#include "platform/graphics/BitmapResources.h"

#include "platform/core/ClassesConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/GdiConsts.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
namespace {

struct TPicture {
  int Width = 0;
  int Height = 0;
  std::vector<TColor> Pixels; // row by row
};

struct TResourceTable {
  std::map<std::string, TPicture> ByName;
  std::map<int, TPicture> ById;
};

// Built on the first call, so units may register from their static initialisers whatever order
// those run in.
TResourceTable& Table() {
  static TResourceTable Instance;
  return Instance;
}

// Storing, finding and removing by name all go through this, which is what makes letter case
// irrelevant.
std::string Key(std::string_view Name) { return UpperCase(Name); }

[[noreturn]] void RaiseBadPicture(const std::string& Label, const std::string& What) {
  throw EInvalidGraphic("Bitmap resource " + Label + ": " + What);
}

TPicture BuildPicture(const std::string& Label, int Width, int Height, std::span<const std::string_view> Rows,
                      std::span<const TPaletteEntry> Palette) {
  const auto Fail = [&](const std::string& What) { RaiseBadPicture(Label, What); };
  // Tested before the casts to size_t below, where -1 would become a huge count.
  if (Width < 0 || Height < 0) Fail("negative size");
  if (Rows.size() != std::size_t(Height))
    Fail(std::to_string(Rows.size()) + " rows where " + std::to_string(Height) + " were declared");
  TPicture Picture{Width, Height, {}};
  Picture.Pixels.reserve(std::size_t(Width) * std::size_t(Height));
  for (int Y = 0; Y < Height; ++Y) {
    const std::string_view Row = Rows[std::size_t(Y)];
    if (Row.size() != std::size_t(Width))
      Fail("row " + std::to_string(Y) + " has " + std::to_string(Row.size()) + " pixels, not " + std::to_string(Width));
    for (int X = 0; X < Width; ++X) {
      const TPaletteEntry* Entry = nullptr;
      // The search does not stop at a match, so the last entry wins if a letter appears twice in
      // the palette.
      for (const TPaletteEntry& E : Palette)
        if (E.Letter == Row[std::size_t(X)]) Entry = &E;
      // RaiseBadPicture never returns, so Entry is not null past this point.
      if (!Entry)
        RaiseBadPicture(Label, "letter '" + std::string(1, Row[std::size_t(X)]) + "' at column " + std::to_string(X) +
                                   " of row " + std::to_string(Y) + " is not in the palette");
      Picture.Pixels.push_back(Entry->Color);
    }
  }
  return Picture;
}

// Pixels lie row by row: in a picture 4 wide, X 1 of row 2 is at index 2 * 4 + 1 = 9. SetPixel
// puts each colour through ColorToRGB, so that happens at each load, not at registration.
std::unique_ptr<TBitmapImage> ToImage(const TPicture& Picture) {
  auto Image = std::make_unique<TBitmapImage>(Picture.Width, Picture.Height);
  for (int Y = 0; Y < Picture.Height; ++Y)
    for (int X = 0; X < Picture.Width; ++X)
      Image->SetPixel(X, Y, Picture.Pixels[std::size_t(Y) * std::size_t(Picture.Width) + std::size_t(X)]);
  return Image;
}

// The check-box faces, 13 by 13 each, drawn by DrawFrameControl itself:
// rows of check boxes, radio buttons and three-state boxes; in each row
// normal, checked, pushed, pushed and checked.
std::unique_ptr<TBitmapImage> CheckBoxesBitmap() {
  constexpr int Cell = 13;
  constexpr unsigned Kinds[] = {DFCS_BUTTONCHECK, DFCS_BUTTONRADIO, DFCS_BUTTON3STATE};
  constexpr unsigned States[] = {0, DFCS_CHECKED, DFCS_PUSHED, DFCS_PUSHED | DFCS_CHECKED};
  auto Image = std::make_unique<TBitmapImage>(4 * Cell, 3 * Cell);
  TCairoDC DC(Image->Surface());
  // A new image is white; this gives the button colour to whatever the faces leave unpainted.
  DC.FillRect(Bounds(0, 0, 4 * Cell, 3 * Cell), TLogBrush{clBtnFace, bsSolid});
  // Row picks the kind and column the state: row 1, column 3 is the radio button pushed and
  // checked, at (39, 13) in the 52 by 39 picture.
  for (int Row = 0; Row < 3; ++Row)
    for (int Column = 0; Column < 4; ++Column)
      DC.DrawFrameControl(Bounds(Column * Cell, Row * Cell, Cell, Cell), DFC_BUTTON, Kinds[Row] | States[Column]);
  // Finishes any pending drawing before the image is handed out.
  cairo_surface_flush(Image->Surface());
  return Image;
}

} // namespace

void RegisterBitmapResource(std::string_view Name, int Width, int Height, std::span<const std::string_view> Rows,
                            std::span<const TPaletteEntry> Palette) {
  // The right side of an assignment is evaluated first, so a picture that fails its checks adds no
  // entry and leaves an earlier one of that name in place.
  Table().ByName[Key(Name)] = BuildPicture("\"" + std::string(Name) + "\"", Width, Height, Rows, Palette);
}

void RegisterBitmapResource(int Id, int Width, int Height, std::span<const std::string_view> Rows,
                            std::span<const TPaletteEntry> Palette) {
  Table().ById[Id] = BuildPicture(std::to_string(Id), Width, Height, Rows, Palette);
}

// Removing a name that is not registered does nothing.
void UnregisterBitmapResource(std::string_view Name) { Table().ByName.erase(Key(Name)); }
void UnregisterBitmapResource(int Id) { Table().ById.erase(Id); }

bool HasBitmapResource(std::string_view Name) { return Table().ByName.count(Key(Name)) != 0; }
bool HasBitmapResource(int Id) { return Table().ById.count(Id) != 0; }

// Looks up with find rather than the index operator, which would add an empty picture for an
// unknown name.
std::unique_ptr<TBitmapImage> LoadBitmapResource(std::string_view Name) {
  auto It = Table().ByName.find(Key(Name));
  if (It == Table().ByName.end()) throw EResNotFound(Format(SResNotFound.Load(), {std::string(Name)}));
  return ToImage(It->second);
}

std::unique_ptr<TBitmapImage> LoadBitmapResource(int Id) {
  auto It = Table().ById.find(Id);
  if (It == Table().ById.end()) throw EResNotFound(Format(SResNotFound.Load(), {std::to_string(Id)}));
  return ToImage(It->second);
}

// An unknown number gives nullptr here instead of an exception, so callers must test the result.
std::unique_ptr<TBitmapImage> LoadSystemBitmap(int Id) {
  if (Id == OBM_CHECKBOXES) return CheckBoxesBitmap();
  return nullptr;
}

} // namespace platform
