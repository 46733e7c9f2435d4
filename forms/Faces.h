// Every face the windows use besides the default one, each defined once and
// named by its look: the family as the layouts name it, the size in points
// without its point (9.75 as 975), then the weight and the slant.
#pragma once

#include "forms/Fonts.h"

namespace forms
{

// MS Sans Serif.
inline const FontSpec kSans975{.name = QStringLiteral("MS Sans Serif"), .size = 9.75};
inline const FontSpec kSans135{.name = QStringLiteral("MS Sans Serif"), .size = 13.5};
inline const FontSpec kSans18{.name = QStringLiteral("MS Sans Serif"), .size = 18};
inline const FontSpec kSans825Bold{
    .name = QStringLiteral("MS Sans Serif"), .size = 8.25, .bold = true};
inline const FontSpec kSans975Bold{
    .name = QStringLiteral("MS Sans Serif"), .size = 9.75, .bold = true};
inline const FontSpec kSans12Bold{
    .name = QStringLiteral("MS Sans Serif"), .size = 12, .bold = true};
inline const FontSpec kSans975BoldItalic{
    .name = QStringLiteral("MS Sans Serif"), .size = 9.75, .bold = true, .italic = true};

// Small Fonts: the charts' subscripts.
inline const FontSpec kSmallFonts675BoldItalic{
    .name = QStringLiteral("Small Fonts"), .size = 6.75, .bold = true, .italic = true};

// MS Serif and Times New Roman.
inline const FontSpec kSerif825{.name = QStringLiteral("MS Serif"), .size = 8.25};
inline const FontSpec kSerif18{.name = QStringLiteral("MS Serif"), .size = 18};
inline const FontSpec kTimes24{.name = QStringLiteral("Times New Roman"), .size = 24};

// Symbol: Greek letters written as Latin ones.
inline const FontSpec kSymbol1425Italic{
    .name = QStringLiteral("Symbol"), .size = 14.25, .italic = true};
inline const FontSpec kSymbol12BoldItalic{
    .name = QStringLiteral("Symbol"), .size = 12, .bold = true, .italic = true};
inline const FontSpec kSymbol135BoldItalic{
    .name = QStringLiteral("Symbol"), .size = 13.5, .bold = true, .italic = true};

} // namespace forms
