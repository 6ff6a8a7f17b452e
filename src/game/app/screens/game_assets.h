// Loading and unloading the game's named images, and the small file helpers the screens share.
#pragma once

#include <string>
#include <vector>

class TJWLImage;

// Loads DataFolder + file into the game's image list under name. A file missing on disk is looked for in
// a zip of the same base name beside it, then as ".jwlimg" and ".png". True when loaded or already there.
bool CarregaImagem(const std::string& file, const std::string& name);
void DescarregaImagem(TJWLImage* image);
// A name that is not loaded does nothing.
void DescarregaImagem(const std::string& name);

// Appends the base name (no extension) of every file in folder matching pattern ('*' and '?', any case).
void SearchFile(const std::string& folder, const std::string& pattern, bool recurse, std::vector<std::string>& list);
// The decimal digits of text in order as one number; 0 without digits, saturated at the int range.
int OnlyNumbers(const std::string& text);
// A relative path that stays inside the folder it is joined to (no "..", no root).
bool StaysInDataFolder(const std::string& file);
