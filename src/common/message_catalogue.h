#pragma once
// The message catalogue (mPranesimu_tekstai, texts 0..300) and the listing's
// column headers per register kind (mStulpeliu_antrastes, kinds 0..60 by
// columns 0..30), filled from the constant tables at every start.

namespace velmora {

// Writes every text and header of the tables at its place; the other entries
// stay empty. Refilling gives the same tables.
void Pranesimu_inicializacija();

}  // namespace velmora
