// The fuzz build has no picture generators: the cursor, which the match links but a fuzz input never
// draws, gets empty pictures (a PNG of no bytes decodes to nothing).
#include "widgets/CursorPictures.h"

const unsigned char cursorPng[] = {0};
const int cursorPngSize = 0;
const unsigned char cursorHandPng[] = {0};
const int cursorHandPngSize = 0;
const unsigned char cursorHandClosedPng[] = {0};
const int cursorHandClosedPngSize = 0;
