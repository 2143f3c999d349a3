/*
 * Limits text that is already broken into lines to a maximum count and ends the last line with an
 * ellipsis when something is cut off. fitLines decides whether and from which text the last line
 * is rebuilt, and ellipsize finds the longest beginning that fits. Widths come only from the
 * caller's measure function.
 */
#include "platform/text/fit_lines.h"

#include "platform/text/utf8.h"

namespace olv {

namespace {

// `line` without the blanks and the hyphen of a break at its end.
std::string_view trimmedEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '-')) {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

// If not even the mark alone fits, it is returned all the same, so the result can be wider than
// width.
std::string ellipsize(std::string_view line, float width, const std::function<float(std::string_view)>& measure)
{
    const std::string whole = std::string(trimmedEnd(line)) + std::string(ellipsisMark);
    if (measure(whole) <= width) {
        return whole;
    }
    // The widths grow with the number of characters kept: search for the most that fit.
    std::vector<std::size_t> ends; // byte offset after each character
    for (std::size_t at = 0; at < line.size();) {
        at = nextCharacterStart(line, at);
        ends.push_back(at);
    }
    std::size_t fitting = 0; // characters kept
    std::size_t low = 1;
    // With 5 characters the first try keeps 3, then 4 or 1. An empty line gives 0 and skips the
    // loop; as low starts at 1, mid - 1 cannot wrap around.
    std::size_t high = ends.size();
    while (low <= high) {
        const std::size_t mid = low + (high - low) / 2;
        const std::string candidate = std::string(trimmedEnd(line.substr(0, ends[mid - 1]))) + std::string(ellipsisMark);
        if (measure(candidate) <= width) {
            fitting = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    const std::string_view kept = fitting == 0 ? std::string_view() : line.substr(0, ends[fitting - 1]);
    return std::string(trimmedEnd(kept)) + std::string(ellipsisMark);
}

std::vector<std::string> fitLines(std::string_view text, std::vector<std::string> lines, std::size_t maxLines,
                                  float width, const std::function<float(std::string_view)>& measure)
{
    const bool tooMany = maxLines > 0 && lines.size() > maxLines;
    if (tooMany) {
        lines.resize(maxLines);
    }
    if (lines.empty()) {
        return lines;
    }
    // Without a usable width nothing is measured, and only the line count can call for the mark.
    if (width <= 0.0f) {
        if (tooMany) {
            lines.back() = std::string(trimmedEnd(lines.back())) + std::string(ellipsisMark);
        }
        return lines;
    }
    std::string& last = lines.back();
    const bool tooWide = measure(last) > width;
    if (!tooMany && !tooWide) {
        return lines;
    }
    const bool unbroken = text.find('\n') == std::string_view::npos;
    // A single line of a text without line breaks is refilled from the whole text, so the cut can
    // fall inside the word that had been wrapped. Otherwise only the last line's own characters
    // are used.
    last = ellipsize(lines.size() == 1 && unbroken ? text : std::string_view(last), width, measure);
    return lines;
}

} // namespace olv
