#pragma once
// Unit Uni: the check-box cell size shared by the package's controls. The
// cell is one face of the system's check-box bitmap, so check cells line
// up with the glyphs DrawFrameControl paints.

#include <cstdint>

namespace Uni {

// Both 0 until Initialize has run.
extern std::uint16_t ButtonWidth;
extern std::uint16_t ButtonHeight;

// The unit's start: reads the size of OBM_CHECKBOXES (four columns by
// three rows of faces). Called by the package frame in unit order, and
// by tests that use the cell size.
void Initialize();
// The unit's stop: back to the state before the start.
void Finalize();

// The palette page "Zelmar" gets TUniEdit, then TUniButton (package/UniRegister.cpp).
void Register();

} // namespace Uni
