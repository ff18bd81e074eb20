/*
 * Reads and writes a single integer in the save-file store, under one shared key.
 */
#include "gameplay/LevelIndexSaver.h"

#include "platform/stores/Stores.h"

namespace woffin {

void LevelIndexSaver::SaveLevel(int index) { Stores::SaveFile().SaveInt(Level, index); }

int LevelIndexSaver::LoadLevel() { return Stores::SaveFile().LoadInt(Level, 0); }

}  // namespace woffin
