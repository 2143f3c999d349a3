#include "platform/text/utf8.h"

namespace olv {

std::size_t previousCharacterStart(std::string_view text, std::size_t at)
{
    if (at > text.size()) {
        at = text.size();
    }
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
    while (end > 0 && isUtf8Continuation(static_cast<unsigned char>(text[end]))) {
        --end;
    }
    return text.substr(0, end);
}

std::vector<std::string> utf8Characters(std::string_view text)
{
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = nextCharacterStart(text, at);
        out.emplace_back(text.substr(at, next - at));
        at = next;
    }
    return out;
}

} // namespace olv
