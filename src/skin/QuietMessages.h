#pragma once

// Qt's own warnings (an odd palette, a font it can't find) mean nothing to the users of
// these programs, which judge every file by their own rules and say so in their own
// words: the programs and the fuzz targets drop them.
void InstallQuietMessageHandler();
