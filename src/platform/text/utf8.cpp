/*
 * Steps through and cuts UTF-8 text by whole characters, and repairs ill-formed text. The stepping
 * and cutting functions only ask whether a byte is a continuation byte, so their boundaries are
 * real characters only in well-formed text. withValidUtf8() checks whole sequences, and wrapText()
 * runs it before it steps through a text.
 */
#include "platform/text/utf8.h"

namespace olv {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// The number of bytes from `at` that form a well-formed character, or 0 with
// `invalidLength` set to the bytes that belong to the ill-formed part.
std::size_t wellFormedLength(std::string_view text, std::size_t at, std::size_t& invalidLength)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    invalidLength = 1;
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80; // the range the second byte must lie in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) {
            return 0;
        }
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) {
            return 0;
        }
        // Grows with each byte accepted: for E2 82 41 it is 2 when 41 fails, so one mark replaces
        // E2 82 and the "A" is read afresh.
        invalidLength = i + 1;
    }
    return length;
}

} // namespace

std::size_t previousCharacterStart(std::string_view text, std::size_t at)
{
    if (at > text.size()) {
        at = text.size();
    }
    // From offset 2, just after a leading "ä", this passes the continuation byte at 1 and stops at
    // 0.
    while (at > 0) {
        --at;
        if (!isUtf8Continuation(static_cast<unsigned char>(text[at]))) {
            break;
        }
    }
    return at;
}

std::size_t nextCharacterStart(std::string_view text, std::size_t at)
{
    if (at >= text.size()) {
        return text.size();
    }
    ++at;
    while (at < text.size() && isUtf8Continuation(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return at;
}

std::string_view cutAtCharacterBoundary(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = maxBytes;
    // text[end] is the first byte left out; if it continues a character, that character is dropped
    // whole. "aä" cut to 2 bytes gives "a".
    while (end > 0 && isUtf8Continuation(static_cast<unsigned char>(text[end]))) {
        --end;
    }
    return text.substr(0, end);
}

std::vector<std::string> utf8Characters(std::string_view text)
{
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        // Moves on by at least one byte, even from a stray continuation byte, so the loop ends.
        const std::size_t next = nextCharacterStart(text, at);
        out.emplace_back(text.substr(at, next - at));
        at = next;
    }
    return out;
}

std::string withValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t invalidLength = 0;
        if (const std::size_t length = wellFormedLength(text, at, invalidLength); length > 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            out.append(replacementCharacter);
            // At least 1, so ill-formed input cannot stall the loop.
            at += invalidLength;
        }
    }
    return out;
}

} // namespace olv
