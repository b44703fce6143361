#pragma once

// The topics of the help pages, one for each window, menu and command that has its own.
namespace HelpContexts {

inline constexpr int Contents = 2000;
inline constexpr int MainWindow = 4000;
inline constexpr int FileMenu = 4100;
inline constexpr int New = 4101;
inline constexpr int NewFromTemplate = 4102;
inline constexpr int Open = 4103;
inline constexpr int Save = 4104;
inline constexpr int SaveAs = 4105;
inline constexpr int Exit = 4106;
inline constexpr int OpenRecent = 4107;
inline constexpr int SkinMenu = 4200;
inline constexpr int View = 4201;
inline constexpr int AssignSkin = 4202;
inline constexpr int ImbedSkin = 4203;
inline constexpr int ExportSkin = 4204;
inline constexpr int Validate = 4205;
inline constexpr int Preview = 4206;
inline constexpr int HelpMenu = 4300;
inline constexpr int Content = 4301;
inline constexpr int About = 4302;

} // namespace HelpContexts
