/*
 * Takes just the first code point of the locale's separator text.
 */
#include "forms/Locale.h"

#include <QLocale>

namespace forms
{

char32_t DecimalSeparator()
{
    const auto ucs4 = QLocale().decimalPoint().toUcs4();
    return ucs4.isEmpty() ? U'.' : ucs4.front();
}

} // namespace forms
