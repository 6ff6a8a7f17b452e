// Where the content tests find the built data folder, the board's and the GUI screens' sources and the
// atlas builder.
#pragma once

#include <string>

inline const std::string kDataFolder = ARDENTINE_DATA_DIR "/";
inline const std::string kBoardContent = ARDENTINE_BOARD_CONTENT "/";
inline const std::string kAtlasBuilder = ARDENTINE_ATLAS_BUILDER;
inline const std::string kGuiContent = ARDENTINE_GUI_CONTENT "/";
