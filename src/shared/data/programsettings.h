#pragma once
// Folders, language, geometry, palette, fonts and picture names of the program.
#include <cstdint>
#include <string>

namespace tavrino {

// ---- Paths and language ---------------------------------------------------------------

// The executable's folder with a trailing separator.
extern std::string ProgramDir;
// ProgramDir + "tavrino25_26/".
extern std::string DataDir;
// "cas/", "val/", "gal/" or "eus/".
extern std::string LanguageFolder;
// 0 cas, 1 val, 2 gal, 3 eus.
extern std::int32_t LanguageIndex;

// ---- Geometry and widths ----------------------------------------------------------------

extern std::int32_t WindowWidth;       // 1330
extern std::int32_t WindowHeight;      // 750
extern std::int32_t ScreenHeight;
extern std::int32_t SmallScreenLimit;  // 700
extern std::int32_t ListWidth;         // 60
extern std::int32_t ShortListWidth;    // 55
extern std::int32_t TitleListWidth;    // 60
extern std::int32_t WideListWidth;     // 90
extern std::int32_t RegionPanelWidth;  // 115
extern std::uint8_t CentreWindows;     // 1

// ---- Flags --------------------------------------------------------------------------------

// Set by a missing or unusable required file and by a confirmed quit.
extern std::uint8_t StartupFailed;

// ---- Palette ($BBGGRR: blue in the high byte) and fonts --------------------------------------

extern std::uint32_t ColourBackground;     // $F4F9D2
extern std::uint32_t ColourMenuText;       // $800000
extern std::uint32_t ColourHover;          // $0000FF
extern std::uint32_t ColourListBack;       // $EAFBFF
extern std::uint32_t ColourShadow;         // $FFFFFF
extern std::uint32_t ColourEmphasis;       // $000080
extern std::uint32_t ColourQuestionPanel;  // $F4F9D2
extern std::uint32_t ColourListHighlight;  // $F4F9D2
extern std::uint32_t ColourExitLabel;      // $000080
extern std::uint32_t ColourSplashText;     // $800000
extern std::uint32_t ColourHeadingBack;    // $5E5AE7
extern std::uint32_t ColourDetailText;     // $FF0000
extern std::uint32_t ColourGradient;       // $008000

extern std::string FontMain;  // "Sans"
extern std::string FontGrid;  // "Sans"
extern std::string FontList;  // "Sans"

// ---- Picture names (the pictures themselves live in the window layer) --------------------------

extern std::string CoverPictureName;  // "portada.jpg"
extern std::string SignPictureName;   // "rotulon.bmp"
extern std::string TilePictureName;   // "parte"

}  // namespace tavrino
