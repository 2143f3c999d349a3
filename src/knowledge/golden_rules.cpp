/*
 * Reads the golden rules from the embedded texts, leaving out each record that fails a check and
 * noting why, and keeps one parsed set for the whole run.
 */
#include "knowledge/golden_rules.h"

#include "knowledge/content_table.h"
#include "knowledge/knowledge_content.h"

namespace olv {

// The pointer leads into `rules`, so it holds only while that list is unchanged; an unknown number
// gives null.
const GoldenRule* GoldenRules::find(std::int64_t number) const
{
    for (const GoldenRule& rule : rules) {
        if (rule.number == number) {
            return &rule;
        }
    }
    return nullptr;
}

GoldenRules readGoldenRules(std::span<const EmbeddedText> files)
{
    GoldenRules read;
    ContentFaults faults;
    for (const ContentRecord& record : contentRecords(findEmbeddedText(files, goldenRulesFile))) {
        // Must come first, since fields 1 to 3 are later read without a check of their own.
        if (!faults.fieldCount(goldenRulesFile, record, 4, 4)) {
            continue;
        }
        const std::optional<int> number = faults.number(goldenRulesFile, record, 0, 1, 10);
        if (!number) {
            continue;
        }
        // The first record with a number wins; a later one is only noted as a fault.
        if (read.find(*number) != nullptr) {
            faults.add(goldenRulesFile, record.line, "rule " + std::to_string(*number) + " twice");
            continue;
        }
        // The fields are copied into strings, so the rules do not depend on the text they were
        // read from.
        read.rules.push_back({*number, std::string(record.fields[1]), std::string(record.fields[2]),
                              std::string(record.fields[3])});
    }
    read.faults = faults.list();
    return read;
}

const GoldenRules& goldenRules()
{
    // Parsed on the first call; later calls return the same object.
    static const GoldenRules rules = readGoldenRules(knowledgeContentFiles());
    return rules;
}

} // namespace olv
