// Where the content tests find the built data folder, the board's sources and the atlas builder.
#pragma once

#include <string>

inline const std::string kDataFolder = ARDENTINE_DATA_DIR "/";
inline const std::string kBoardContent = ARDENTINE_BOARD_CONTENT "/";
inline const std::string kAtlasBuilder = ARDENTINE_ATLAS_BUILDER;
