#include "Module1.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <utility>

namespace Module1
{

namespace
{

// A finite, non-zero magnitude rounded to 15 significant digits: the digits
// without trailing zeros, and the decimal exponent of the first digit.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits SignificantDigits(double magnitude)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = text.find('e');
    Digits d;
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    d.exponent);
    // Next to the largest double the nearest 15 digits may lie beyond it and
    // read back as infinity: such a value is rounded toward zero instead.
    // The rounding went up, so that is one unit less in the last digit.
    double back = 0;
    if (d.exponent > 0 && std::from_chars(text.data(), text.data() + text.size(), back).ec ==
                              std::errc::result_out_of_range) {
        std::size_t i = d.digits.size();
        while (d.digits[--i] == '0')
            d.digits[i] = '9';
        --d.digits[i];
    }
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Plain notation from the smallest to the largest of these exponents, the
// exponent form beyond them: within that range 15 significant digits always
// fit without loss, so every text reads back to its value.
constexpr int kMinPlainExponent = -5;
constexpr int kMaxPlainExponent = 14;

// The unsigned text of a finite non-zero magnitude; leadingZero puts a "0"
// before the separator of a fraction in plain notation.
std::string Unsigned(double magnitude, const std::string &separator, bool leadingZero)
{
    const Digits d = SignificantDigits(magnitude);
    const int n = static_cast<int>(d.digits.size());
    std::string out;
    if (d.exponent >= kMinPlainExponent && d.exponent <= kMaxPlainExponent) {
        if (d.exponent >= 0) {
            const int whole = d.exponent + 1;
            out = d.digits.substr(0, static_cast<std::size_t>(std::min(n, whole)));
            if (n < whole)
                out.append(static_cast<std::size_t>(whole - n), '0');
            if (n > whole)
                out += separator + d.digits.substr(static_cast<std::size_t>(whole));
        } else {
            if (leadingZero)
                out = "0";
            out += separator;
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out += d.digits;
        }
        return out;
    }
    out = d.digits.substr(0, 1);
    if (n > 1)
        out += separator + d.digits.substr(1);
    const int e = std::abs(d.exponent);
    out += d.exponent < 0 ? "E-" : "E+";
    if (e < 10)
        out += '0';
    out += std::to_string(e);
    return out;
}

std::string NonFinite(double x)
{
    if (std::isnan(x))
        return "NaN";
    return x < 0 ? "-Infinity" : "Infinity";
}

std::string EncodeUtf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The position of the first character from `at` on that is not an ignored
// blank (space, tab, line feed).
std::size_t SkipBlanks(std::string_view text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n'))
        ++at;
    return at;
}

// A number text of digits, at most one "." and an exponent, converted with
// "." as the point whatever the process locale says the point is: under a
// "C" locale of its own, or, should that not be had, with the "." put in
// the process locale's terms.
double ClassicNumber(std::string text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (cLocale != static_cast<locale_t>(nullptr))
        return strtod_l(text.c_str(), nullptr, cLocale);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, std::localeconv()->decimal_point);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

std::string SignBlankText(double x)
{
    if (!std::isfinite(x))
        return (x < 0 || std::isnan(x) ? "" : " ") + NonFinite(x);
    if (x == 0)
        return " 0";
    return (x < 0 ? "-" : " ") + Unsigned(std::fabs(x), ".", false);
}

std::string FormatNum(double x)
{
    std::string text = SignBlankText(x);
    // A fraction gets a zero between the sign position and the number; one
    // that the 15 digits round up to a whole 1 has its digit already.
    const bool whole = text.find_first_of(".E") == std::string::npos;
    if (x != 0 && std::fabs(x) < 1 && !whole)
        text.insert(1, "0");
    return text;
}

std::string LocaleNumText(double x, char32_t decimalSeparator)
{
    if (!std::isfinite(x))
        return NonFinite(x);
    if (x == 0)
        return "0";
    return (x < 0 ? "-" : "") + Unsigned(std::fabs(x), EncodeUtf8(decimalSeparator), true);
}

double LeadingNumber(std::string_view text)
{
    auto isDigit = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };

    std::string clean;
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        i = SkipBlanks(text, i + 1);
    }
    bool anyDigit = false;
    bool point = false;
    for (;;) {
        if (isDigit(i)) {
            clean += text[i++];
            anyDigit = true;
        } else if (i < text.size() && text[i] == '.' && !point) {
            clean += text[i++];
            point = true;
        } else {
            break;
        }
        i = SkipBlanks(text, i);
    }
    if (!anyDigit)
        return 0;

    // An exponent counts only with at least one digit after the letter and its sign.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = SkipBlanks(text, i + 1);
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponent += text[j];
            j = SkipBlanks(text, j + 1);
        }
        bool expDigit = false;
        while (isDigit(j)) {
            exponent += text[j];
            j = SkipBlanks(text, j + 1);
            expDigit = true;
        }
        if (expDigit)
            clean += exponent;
    }

    const double magnitude = ClassicNumber(std::move(clean));
    return negative ? -magnitude : magnitude;
}

} // namespace Module1
