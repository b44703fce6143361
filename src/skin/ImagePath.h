#pragma once

#include <QString>

// Where the file of an image key's value is: the value joined to the folder of the skin
// file. Skins come from Windows, so "\" separates folders as well as "/", and when the
// exact path doesn't exist each step is also looked up regardless of letter case, as
// Windows would find it; a name whose bytes are no UTF-8 is found by the characters that
// its bytes are in the skin's code page. An absolute value is taken as it is.
QString ResolveImagePath(const QString &skinFolder, const QString &value);

// The value an image key takes in a skin in `skinFolder` for the image at `imagePath`:
// the path relative to the folder, with ".." steps and "\" separators as skins made on
// Windows have them, and each byte of a name that is no UTF-8 as its character in the
// skin's code page. A path that is relative already is kept as it is; when no relative
// path leads to the image (another drive), its absolute path.
QString RelativeImagePath(const QString &skinFolder, const QString &imagePath);

// The value an image key takes when its skin moves from `oldFolder` to `newFolder`: the
// file that `value` names from the old folder, named from the new one. A value that names
// no file from the old folder, and any value when the folder stays, is kept as it is.
QString RebaseImagePath(const QString &oldFolder, const QString &newFolder, const QString &value);
