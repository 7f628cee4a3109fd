# The file-format library: the plain code that reads and writes the game's data
# files (paths, ini files, folder listings, binary records, the random sequence,
# the MIDI check, the font-face lookup) with no SDL, OpenGL or wxWidgets, so the
# game, the generator and both editors share one copy of it. The files stay in
# the folders of the subsystem they belong to; each is named here, and the layer
# targets leave out whatever this list holds. A new reader or writer of a data
# file joins by adding its source here.
set(ZEP_FORMAT_SOURCES
  platform/AtomicFile.cpp
  platform/DataErrors.cpp
  platform/DirectoryList.cpp
  platform/FaceLookup.cpp
  platform/GameRandom.cpp
  platform/IniFile.cpp
  platform/MidiCheck.cpp
  platform/PathResolver.cpp
  platform/Profile.cpp
  engine/BinaryFile.cpp
  world/EnemyRecord.cpp
  world/PartFiles.cpp
  world/ProfileFile.cpp
  leveledit/LevelFile.cpp
  fileedit/Fileio.cpp
)
