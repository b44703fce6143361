#pragma once

#include <QString>

// Where the programs find what ships with them: the help pages, the template and the
// sample levels.
namespace ProgramData {

// An installation keeps them in share/tarnby-skintool beside the programs' bin/ folder;
// the build tree, and a copy laid out as one folder, keep them beside the programs.
// `programFolder` is the program's own; the answer ends in "/".
QString Folder(const QString &programFolder);

} // namespace ProgramData
