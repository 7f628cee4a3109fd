# The file-format library: the plain code that reads and writes the game's data
# files (paths, ini files, folder listings, binary records, the random sequence,
# the MIDI check, the font-face lookup) with no SDL, OpenGL or wxWidgets, so the
# game, the generator and both editors share one copy of it. The files stay in
# the folders of the subsystem they belong to; each is named here, and the layer
# targets leave out whatever this list holds. A new reader or writer of a data
# file joins by adding its source here.
set(ZEP_FORMAT_SOURCES
  formats/AtomicFile.cpp
  formats/DataErrors.cpp
  formats/DirectoryList.cpp
  platform/FaceLookup.cpp
  formats/GameRandom.cpp
  formats/IniFile.cpp
  formats/MidiCheck.cpp
  formats/PathResolver.cpp
  formats/Profile.cpp
  formats/BinaryFile.cpp
  formats/EnemyRecord.cpp
  formats/PartFiles.cpp
  formats/ProfileFile.cpp
  formats/LevelFile.cpp
  formats/Fileio.cpp
)
