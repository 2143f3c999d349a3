#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// One record of a tab-separated content file, with its line number (from 1).
struct ContentRecord {
    int line = 0;
    std::vector<std::string_view> fields;
};

// Reads the records of a content file: one a line, fields split at tabs; blank lines
// and lines beginning with '#' are skipped. A trailing carriage return is dropped.
// The records view into `text`.
std::vector<ContentRecord> contentRecords(std::string_view text);

// The faults found while reading content files, each as "file:line: what".
class ContentFaults {
public:
    void add(std::string_view file, int line, std::string_view what);
    const std::vector<std::string>& list() const { return faults_; }

    // The field as a whole number from `low` to `high`; none (and a fault) otherwise.
    std::optional<int> number(std::string_view file, const ContentRecord& record, std::size_t field, int low,
                              int high);
    // True when the record has from `least` to `most` fields; a fault otherwise.
    bool fieldCount(std::string_view file, const ContentRecord& record, std::size_t least, std::size_t most);

private:
    std::vector<std::string> faults_;
};

} // namespace olv
