/*
 * Decodes UTF-8 one code point at a time in TakeCodePoint, and builds conversion, UTF-16 counting,
 * cutting and mark removal on that single step. The loops hand it a view that it shortens by at
 * least one byte per call, which is what ends them; they test for empty first because it reads the
 * front byte unchecked. The letter functions instead share one locale, created on first use.
 */
#include "base/Unicode.h"

#include <array>
#include <bit>
#include <clocale>
#include <cwctype>

namespace velmora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The same tables whatever language the device is set to.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

} // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte goes before any check, so each malformed return below has consumed just that
    // byte and the next call resumes right after it.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the sequence length: 0xE2 has three, so two bytes follow. A stray
    // continuation byte has one, gives 0 and is refused.
    const size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) return kReplacement;
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C0 80 for 0, as well as surrogates and values past the last
    // code point.
    if (code < kSmallest[following] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    text.remove_prefix(following);
    return code;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
}

std::string ToUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeads{0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // For U+20AC two bytes follow, so the lead is 0xE0 | 0x2, or 0xE2.
        bytes += static_cast<char>(kLeads[following] | code >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += Utf16Units(TakeCodePoint(text));
    return units;
}

int Utf16Length(std::u32string_view text) {
    int units = 0;
    for (const char32_t code : text) units += Utf16Units(code);
    return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
    for (std::string_view rest = text; !rest.empty();) {
        const size_t taken = text.size() - rest.size();
        units -= Utf16Units(TakeCodePoint(rest));
        if (units < 0) return std::string(text.substr(0, taken));
    }
    return std::string(text);
}

bool IsLetterOrDigit(char32_t code) {
    return iswalnum_l(code, UnicodeLocale()) != 0;
}

char32_t ToUpperLetter(char32_t code) {
    return towupper_l(code, UnicodeLocale());
}

char32_t ToLowerLetter(char32_t code) {
    return towlower_l(code, UnicodeLocale());
}

std::string Isolated(std::string_view text) {
    return "\u2068" + std::string(text) + "\u2069";
}

std::string WithoutDirectionMarks(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t code = TakeCodePoint(text);
        const bool isMark = code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
                            (code >= 0x2066 && code <= 0x2069);
        // Copies the source bytes rather than the decoded value, so malformed bytes pass through
        // unchanged.
        if (!isMark) plain.append(rest.substr(0, rest.size() - text.size()));
    }
    return plain;
}

} // namespace velmora
