/*
 * Turns the four lexicon tables into one LexiconData and answers lookups and steps on it. The
 * entries are read first, because list rows and lines are checked against them and copy their
 * titles; the foods an entry covers are then worked out from the list, and the recipe ingredients'
 * copy is made last. Rows that can't be used are skipped and the reading goes on, with faults
 * gathered along the way. The walk follows the order of the titles table, not the ids.
 */
#include "knowledge/lexicon_data.h"

#include "knowledge/content_table.h"
#include "knowledge/knowledge_content.h"

#include <algorithm>

namespace olv {
namespace {

constexpr int lastEntryID = 50;

// Fills the entries in file order, which becomes the walk order. seq is taken from the rows kept
// so far, so a skipped row leaves no gap.
void readEntries(std::span<const EmbeddedText> files, LexiconData& data, ContentFaults& faults)
{
    const std::string_view file = lexiconTitlesFile;
    for (const ContentRecord& record : contentRecords(findEmbeddedText(files, file))) {
        if (!faults.fieldCount(file, record, 3, 4)) {
            continue;
        }
        const std::optional<int> id = faults.number(file, record, 0, 1, lexiconErrorEntryID);
        const std::optional<int> single = faults.number(file, record, 2, 0, 1);
        if (!id || !single) {
            continue;
        }
        // The first row with an id wins; ids must be unique because findLexiconEntry stops at its
        // first match.
        if (findLexiconEntry(data.lexiconDetailTitle, *id) != nullptr) {
            faults.add(file, record.line, "entry " + std::to_string(*id) + " twice");
            continue;
        }
        // The fourth field is optional. Outside the error entry a filled one is reported yet kept
        // for now, as deriveIncludes overwrites it later.
        const std::string_view includes = record.fields.size() > 3 ? record.fields[3] : std::string_view();
        if (*id != lexiconErrorEntryID && !includes.empty()) {
            faults.add(file, record.line, "an entry's foods follow from the list");
        }
        const int seq = static_cast<int>(data.lexiconDetailTitle.size()) + 1;
        data.lexiconDetailTitle.push_back(
            {seq, *id, std::string(record.fields[1]), std::string(includes), *single});
    }
    // The error entry stands last, outside the walk.
    const auto error = std::find_if(data.lexiconDetailTitle.begin(), data.lexiconDetailTitle.end(),
                                    [](const LexiconDetailTitle& e) { return e.contentID == lexiconErrorEntryID; });
    if (error == data.lexiconDetailTitle.end() || error + 1 != data.lexiconDetailTitle.end()) {
        faults.add(file, 0, "the error entry 51 must stand last");
    }
    // Counts the last row as the error entry without looking at it. An empty table gives -1, which
    // readRecipeEntries raises to 0 and walk turns down.
    data.walkableCount = static_cast<int>(data.lexiconDetailTitle.size()) - 1;
}

void readList(std::span<const EmbeddedText> files, LexiconData& data, ContentFaults& faults)
{
    const std::string_view file = lexiconListFile;
    for (const ContentRecord& record : contentRecords(findEmbeddedText(files, file))) {
        if (!faults.fieldCount(file, record, 2, 2)) {
            continue;
        }
        const std::optional<int> id = faults.number(file, record, 0, 1, lastEntryID);
        if (!id) {
            continue;
        }
        const LexiconDetailTitle* entry = findLexiconEntry(data.lexiconDetailTitle, *id);
        if (entry == nullptr) {
            faults.add(file, record.line, "no entry " + std::to_string(*id));
            continue;
        }
        const int seq = static_cast<int>(data.lexiconListButton.size()) + 1;
        data.lexiconListButton.push_back({seq, *id, std::string(record.fields[1]), entry->entryTitle});
    }
}

// An entry whose own title is one of the labels that open it covers the other labels,
// in list order; an entry named after several foods covers none besides them.
void deriveIncludes(LexiconData& data)
{
    // Needs both tables in place. With the title "A" and the labels "B", "A", "C" the entry gets
    // "B, C"; without "A" among its labels it gets an empty string.
    for (LexiconDetailTitle& entry : data.lexiconDetailTitle) {
        // The error entry keeps the text from its own row, since readList asks for ids from 1 to
        // 50 and so gives it no labels.
        if (entry.contentID == lexiconErrorEntryID) {
            continue;
        }
        std::vector<std::string_view> others;
        bool titleIsLabel = false;
        for (const LexiconListButton& row : data.lexiconListButton) {
            if (row.contentID != entry.contentID) {
                continue;
            }
            if (row.listLabel == entry.entryTitle) {
                titleIsLabel = true;
            } else {
                others.push_back(row.listLabel);
            }
        }
        entry.includes.clear();
        for (std::size_t i = 0; titleIsLabel && i < others.size(); ++i) {
            entry.includes += (i == 0 ? "" : ", ") + std::string(others[i]);
        }
    }
}

struct MarkRange {
    int low;
    int high;
};

// Storage lines recommend or warn; shelf-life lines recommend; tips carry no mark.
constexpr MarkRange marksOf(LexiconSection section)
{
    switch (section) {
    case LexiconSection::storage:
        return {markRecommended, markEthyleneCaution};
    case LexiconSection::shelfLife:
        return {markRecommended, markRecommended};
    case LexiconSection::tip:
        break;
    }
    return {markNone, markNone};
}

void readLines(std::span<const EmbeddedText> files, LexiconData& data, ContentFaults& faults)
{
    const std::string_view file = lexiconLinesFile;
    for (const ContentRecord& record : contentRecords(findEmbeddedText(files, file))) {
        if (!faults.fieldCount(file, record, 4, 4)) {
            continue;
        }
        const std::optional<int> id = faults.number(file, record, 0, 1, lexiconErrorEntryID);
        const std::optional<int> section = faults.number(file, record, 1, 1, 3);
        if (!id || !section) {
            continue;
        }
        const LexiconSection kind = static_cast<LexiconSection>(*section);
        const MarkRange marks = marksOf(kind);
        // The allowed range depends on the section: 1 to 3 for storage, 1 alone for shelf life, 0
        // alone for tips.
        const std::optional<int> mark = faults.number(file, record, 2, marks.low, marks.high);
        const LexiconDetailTitle* entry = findLexiconEntry(data.lexiconDetailTitle, *id);
        // An unknown id is reported before the row is dropped, so that it shows up even when the
        // mark is unusable too.
        if (entry == nullptr) {
            faults.add(file, record.line, "no entry " + std::to_string(*id));
        }
        if (!mark || entry == nullptr) {
            continue;
        }
        const int seq = static_cast<int>(data.lexiconDetailInfo.size()) + 1;
        data.lexiconDetailInfo.push_back(
            {seq, *id, entry->entryTitle, kind, *mark, std::string(record.fields[3])});
    }
}

void readRecipeEntries(std::span<const EmbeddedText> files, LexiconData& data, ContentFaults& faults)
{
    // Copies the entries once their includes are derived, less the last row; max keeps the range
    // valid when the count is -1.
    data.recipeLexiconDetailTitle.assign(data.lexiconDetailTitle.begin(),
                                         data.lexiconDetailTitle.begin() + std::max(0, data.walkableCount));
    // Sorted by id so that seq, set to the id below, rises along the vector.
    std::sort(data.recipeLexiconDetailTitle.begin(), data.recipeLexiconDetailTitle.end(),
              [](const LexiconDetailTitle& a, const LexiconDetailTitle& b) { return a.contentID < b.contentID; });
    for (LexiconDetailTitle& entry : data.recipeLexiconDetailTitle) {
        entry.seq = entry.contentID;
    }
    const std::string_view file = recipeLexiconOverridesFile;
    for (const ContentRecord& record : contentRecords(findEmbeddedText(files, file))) {
        if (!faults.fieldCount(file, record, 3, 4)) {
            continue;
        }
        const std::optional<int> id = faults.number(file, record, 0, 1, lastEntryID);
        const std::optional<int> single = faults.number(file, record, 2, 0, 1);
        if (!id || !single) {
            continue;
        }
        auto entry = std::find_if(data.recipeLexiconDetailTitle.begin(), data.recipeLexiconDetailTitle.end(),
                                  [&](const LexiconDetailTitle& e) { return e.contentID == *id; });
        if (entry == data.recipeLexiconDetailTitle.end()) {
            faults.add(file, record.line, "no entry " + std::to_string(*id));
            continue;
        }
        // An override replaces title, flag and includes together: leaving out the fourth field
        // clears the includes derived from the list.
        entry->entryTitle = std::string(record.fields[1]);
        entry->singleFood = *single;
        entry->includes = record.fields.size() > 3 ? std::string(record.fields[3]) : std::string();
    }
}

// Finds the id's place among the walkable entries and returns the id found step places on; none
// for an absent id, one outside 1 to 50 or one not in the table.
std::optional<std::int64_t> walk(const LexiconData& data, std::optional<std::int64_t> id, int step)
{
    if (!id || *id < 1 || *id > lastEntryID || data.walkableCount < 1) {
        return std::nullopt;
    }
    const int count = data.walkableCount;
    for (int i = 0; i < count; ++i) {
        if (data.lexiconDetailTitle[static_cast<std::size_t>(i)].contentID == *id) {
            // Adding count keeps the sum from going negative, since % takes the dividend's sign.
            // With 50 entries, a step back from place 0 gives (0 - 1 + 50) % 50 = 49, and a step
            // forward from 49 gives 50 % 50 = 0.
            const int next = (i + step + count) % count;
            return data.lexiconDetailTitle[static_cast<std::size_t>(next)].contentID;
        }
    }
    return std::nullopt;
}

} // namespace

LexiconData readLexiconData(std::span<const EmbeddedText> files)
{
    LexiconData data;
    ContentFaults faults;
    readEntries(files, data, faults);
    readList(files, data, faults);
    deriveIncludes(data);
    readLines(files, data, faults);
    readRecipeEntries(files, data, faults);
    data.faults = faults.list();
    return data;
}

const LexiconData& lexicondata()
{
    // A function-local static is initialised once even when several threads call, and lives until
    // the program ends, so pages may keep pointers into it.
    static const LexiconData data = readLexiconData(knowledgeContentFiles());
    return data;
}

const LexiconDetailTitle* findLexiconEntry(const std::vector<LexiconDetailTitle>& entries, std::int64_t contentID)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [contentID](const LexiconDetailTitle& e) { return e.contentID == contentID; });
    // Points into the caller's vector, so the result is good until that vector changes or goes.
    return found == entries.end() ? nullptr : &*found;
}

std::vector<const LexiconDetailInfo*> lexiconLines(const std::vector<LexiconDetailInfo>& lines, std::int64_t contentID,
                                                   LexiconSection section)
{
    std::vector<const LexiconDetailInfo*> found;
    for (const LexiconDetailInfo& line : lines) {
        if (line.contentID == contentID && line.section == section) {
            found.push_back(&line);
        }
    }
    return found;
}

std::optional<std::int64_t> getNextLexiconContentID(const LexiconData& data, std::optional<std::int64_t> id)
{
    return walk(data, id, 1);
}

std::optional<std::int64_t> getPrevLexiconContentID(const LexiconData& data, std::optional<std::int64_t> id)
{
    return walk(data, id, -1);
}

} // namespace olv
