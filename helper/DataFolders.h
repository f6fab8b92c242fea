#pragma once

#include "helper/FilePath.h"

/// The program's data folder (fonts/, sounds/): beside the program in a build, "../share/<program>" when installed.
FilePath programDataDirectory();
/// Where the user keeps pictures ($XDG_PICTURES_DIR, else ~/Pictures); empty when there is no home.
FilePath picturesDirectory();
