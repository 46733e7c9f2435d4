// The user's number conventions, read from the default locale (the system's
// unless a program or a test has set another with QLocale::setDefault).
#pragma once

namespace forms
{

// The decimal separator of the default locale ('.' if it names none).
char32_t DecimalSeparator();

} // namespace forms
