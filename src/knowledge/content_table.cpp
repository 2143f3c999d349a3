/*
 * Cuts tab-separated text into records and checks their fields, collecting faults instead of
 * stopping at the first. The records are views and copy nothing, so the text must outlive them. A
 * reader passes each record to the checks of ContentFaults, which note a fault and report failure,
 * and leaves it to the caller to skip the record.
 */
#include "knowledge/content_table.h"

#include "platform/util/parse_number.h"

namespace olv {
namespace {

// Empty fields are kept: two tabs in a row have an empty field between them, and a line with no
// tab is a single field.
std::vector<std::string_view> splitAtTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

} // namespace

std::vector<ContentRecord> contentRecords(std::string_view text)
{
    std::vector<ContentRecord> records;
    int lineNumber = 0;
    std::size_t start = 0;
    // A newline at the very end of the text starts no further line, because start then equals the
    // size.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines and comments are skipped, so faults name the line as it
        // stands in the file.
        ++lineNumber;
        // Done before the test for emptiness, so that a line holding only a carriage return counts
        // as blank.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        records.push_back({lineNumber, splitAtTabs(line)});
    }
    return records;
}

void ContentFaults::add(std::string_view file, int line, std::string_view what)
{
    faults_.push_back(std::string(file) + ":" + std::to_string(line) + ": " + std::string(what));
}

std::optional<int> ContentFaults::number(std::string_view file, const ContentRecord& record, std::size_t field,
                                         int low, int high)
{
    // `field` counts from 0 but the message from 1: field 0 is reported as \"field 1\". A missing
    // field gives the same fault as an unreadable or out-of-range one.
    const std::optional<int> value =
        field < record.fields.size() ? parseNumber<int>(record.fields[field]) : std::nullopt;
    if (!value || *value < low || *value > high) {
        add(file, record.line,
            "field " + std::to_string(field + 1) + " is no number from " + std::to_string(low) + " to " +
                std::to_string(high));
        return std::nullopt;
    }
    return value;
}

bool ContentFaults::fieldCount(std::string_view file, const ContentRecord& record, std::size_t least,
                               std::size_t most)
{
    const std::size_t count = record.fields.size();
    if (count >= least && count <= most) {
        return true;
    }
    // With least and most both 4, a record of three fields reads \"3 fields, expected 4\"; the
    // upper bound is named only when it is larger.
    add(file, record.line, std::to_string(count) + " fields, expected " + std::to_string(least) +
                               (most > least ? " to " + std::to_string(most) : std::string()));
    return false;
}

} // namespace olv
