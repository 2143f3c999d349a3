// The built-in lexicon: its list rows, entries, lines, the ingredient page's own entries
// and the walk from entry to entry.

#include "knowledge/knowledge_text.h"
#include "knowledge/lexicon_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace olv {
namespace {

const LexiconData& data()
{
    return lexicondata();
}

// Splits at the commas and drops one leading space, so "Ente, Gans" gives "Ente" and "Gans". An
// empty text gives no items. An item between two commas must not be empty, because its first
// character is read.
std::vector<std::string> splitList(const std::string& includes)
{
    std::vector<std::string> items;
    std::stringstream in(includes);
    for (std::string item; std::getline(in, item, ',');) {
        items.push_back(item.substr(item.front() == ' ' ? 1 : 0));
    }
    return items;
}

// Lower case with the umlauts as their base letters and ß as "ss": the list's order.
std::string sortKey(const std::string& label)
{
    std::string key;
    for (std::size_t i = 0; i < label.size(); ++i) {
        // The folds are looked for at the current byte, since an umlaut takes more than one byte
        // in UTF-8 and can't be compared as a single char.
        const std::string_view rest = std::string_view(label).substr(i);
        static const std::pair<std::string_view, std::string_view> folds[] = {
            {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "a"}, {"Ö", "o"}, {"Ü", "u"}, {"ß", "ss"}};
        bool folded = false;
        for (const auto& [from, to] : folds) {
            if (rest.starts_with(from)) {
                key += to;
                // Skips the remaining bytes of the folded letter; the loop's own ++i takes the
                // last step. "Äpfel" thus becomes "apfel", with no stray second byte of the Ä in
                // the key.
                i += from.size() - 1;
                folded = true;
                break;
            }
        }
        if (!folded) {
            // The cast to unsigned char is needed because std::tolower is undefined for negative
            // values other than EOF, and bytes of UTF-8 letters can be negative in a char.
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(label[i])));
        }
    }
    return key;
}

TEST(LexiconData, ReadsWithoutFaults)
{
    EXPECT_TRUE(data().faults.empty()) << ::testing::PrintToString(data().faults);
}

TEST(LexiconData, The107LabelsAreUniqueAndInListOrderWithÄpfelFirst)
{
    const auto& rows = data().lexiconListButton;
    ASSERT_EQ(rows.size(), 107u);
    std::set<std::string> labels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].seq, static_cast<int>(i) + 1);
        // insert() reports false in `second` when the label is already in the set, which is how a
        // duplicate is found.
        EXPECT_TRUE(labels.insert(rows[i].listLabel).second) << rows[i].listLabel;
        // `contentID` ties a row to its entry, and the row repeats that entry's title. The result
        // of the search is dereferenced directly, so each row needs an existing entry.
        EXPECT_EQ(rows[i].groupTitle, findLexiconEntry(data().lexiconDetailTitle, rows[i].contentID)->entryTitle);
        // The pair of rows 0 and 1 is left out on purpose: "Äpfel" has the key "apfel", which
        // sorts after "ananas", yet it stands first in the list. From "Ananas" onwards the order
        // is strict.
        if (i > 1) {
            EXPECT_LT(sortKey(rows[i - 1].listLabel), sortKey(rows[i].listLabel)) << rows[i].listLabel;
        }
    }
    EXPECT_EQ(rows.front().listLabel, "Äpfel");
    EXPECT_EQ(rows[1].listLabel, "Ananas");
    EXPECT_EQ(rows.back().listLabel, "Zwiebeln");
}

TEST(LexiconData, EveryEntryIsOpenedByALabelAndTheErrorEntryByNone)
{
    // Turns the rows round: for each entry id, the labels that open it, in list order.
    std::map<std::int64_t, std::vector<std::string>> opened;
    for (const LexiconListButton& row : data().lexiconListButton) {
        opened[row.contentID].push_back(row.listLabel);
    }
    for (int id = 1; id <= 50; ++id) {
        // operator[] adds an empty list for an id without labels, so a missing entry fails this
        // check rather than ending the test.
        EXPECT_FALSE(opened[id].empty()) << id;
    }
    // Asked with contains() because operator[] would itself insert the id. The loop above stops at
    // 50 and so doesn't touch it.
    EXPECT_FALSE(opened.contains(lexiconErrorEntryID));
    EXPECT_EQ(opened[7], (std::vector<std::string>{"Ananas", "Avocados", "Exotische Früchte", "Feigen", "Kiwis",
                                                   "Mangos"}));
    EXPECT_EQ(opened[40], (std::vector<std::string>{"Essig", "Öl"}));
    EXPECT_EQ(opened[41], std::vector<std::string>{"Gewürze"});
}

TEST(LexiconData, FiftyEntriesInTitleOrderAndTheErrorEntryLast)
{
    const auto& entries = data().lexiconDetailTitle;
    ASSERT_EQ(entries.size(), 51u);
    EXPECT_EQ(data().walkableCount, 50);
    std::set<std::int64_t> ids;
    // Only the first 50 entries take part; the error entry at the end follows no title order.
    // Unlike the labels, the titles are compared from the very first pair.
    for (std::size_t i = 0; i < 50; ++i) {
        ids.insert(entries[i].contentID);
        if (i > 0) {
            EXPECT_LT(sortKey(entries[i - 1].entryTitle), sortKey(entries[i].entryTitle));
        }
    }
    // Fifty different ids with 1 as the smallest and 50 as the largest can only be the numbers 1
    // to 50 without a gap.
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 50);
    EXPECT_EQ(entries[0].entryTitle, "Äpfel");
    EXPECT_EQ(entries[11].entryTitle, "Exotische Früchte");
    EXPECT_EQ(entries[11].contentID, 7);
    EXPECT_EQ(findLexiconEntry(entries, 41)->entryTitle, "Gewürze");
    const LexiconDetailTitle& error = entries.back();
    EXPECT_EQ(error.contentID, 51);
    EXPECT_EQ(error.entryTitle, "Ups!");
    EXPECT_EQ(error.includes, "Da stimmt die Zuordnung leider nicht.");
    EXPECT_EQ(error.singleFood, 0);
}

TEST(LexiconData, ThirteenEntriesCoverFurtherFoodsFromTheList)
{
    std::set<std::int64_t> withIncludes;
    for (const LexiconDetailTitle& entry : data().lexiconDetailTitle) {
        // The error entry is left out because its `includes` holds a sentence for the reader, not
        // a list of foods.
        if (!entry.includes.empty() && entry.contentID != lexiconErrorEntryID) {
            withIncludes.insert(entry.contentID);
        }
    }
    EXPECT_EQ(withIncludes, (std::set<std::int64_t>{5, 6, 7, 9, 11, 17, 20, 24, 26, 28, 32, 43, 47}));
    const auto includes = [](int id) { return findLexiconEntry(data().lexiconDetailTitle, id)->includes; };
    EXPECT_EQ(includes(7), "Ananas, Avocados, Feigen, Kiwis, Mangos");
    EXPECT_EQ(includes(11), "Ente, Gans, Huhn, Pute");
    EXPECT_EQ(includes(1), "");
    EXPECT_EQ(includes(21), ""); // "Brokkoli & Blumenkohl" names its foods itself
}

TEST(LexiconData, SingleFoodFlags)
{
    std::set<std::int64_t> single;
    for (const LexiconDetailTitle& entry : data().lexiconDetailTitle) {
        if (entry.singleFood == 1) {
            single.insert(entry.contentID);
        }
    }
    EXPECT_EQ(single, (std::set<std::int64_t>{1, 2, 3, 4, 8, 19, 27, 29, 30, 33, 35, 36, 39, 49}));
}

// Walks the lines once to check their order, then asks for them entry by entry to check how many
// each section has.
TEST(LexiconData, EachEntryHasStorageShelfLifeAndOneTipInOrder)
{
    const auto& lines = data().lexiconDetailInfo;
    // Ids whose block of lines has begun. Together with `current` it shows that the lines of an
    // entry stand together: in the order 1, 1, 2, 1 the last line would try to insert 1 a second
    // time and fail.
    std::set<std::int64_t> finished;
    std::int64_t current = 0;
    int lastSection = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LexiconDetailInfo& line = lines[i];
        EXPECT_EQ(line.seq, static_cast<int>(i) + 1);
        EXPECT_FALSE(line.infoText.empty());
        EXPECT_EQ(line.infoText.find_first_of("\t\n"), std::string::npos);
        if (line.contentID != current) {
            EXPECT_TRUE(finished.insert(line.contentID).second) << "lines of " << line.contentID << " apart";
            current = line.contentID;
            // The sections start over with each entry. Without the reset, the first storage line
            // of an entry would be compared with the tip of the entry before it.
            lastSection = 0;
        }
        // The sections are compared by their enum values, which may stay equal or rise within an
        // entry but not fall.
        EXPECT_GE(static_cast<int>(line.section), lastSection) << "entry " << current << " line " << line.seq;
        lastSection = static_cast<int>(line.section);
    }
    for (int id = 1; id <= 50; ++id) {
        SCOPED_TRACE(id);
        EXPECT_GE(lexiconLines(lines, id, LexiconSection::storage).size(), 1u);
        const auto shelfLife = lexiconLines(lines, id, LexiconSection::shelfLife);
        EXPECT_GE(shelfLife.size(), 1u);
        EXPECT_LE(shelfLife.size(), 2u);
        const auto tips = lexiconLines(lines, id, LexiconSection::tip);
        ASSERT_EQ(tips.size(), 1u);
        // The length is counted in characters, not bytes, so an umlaut counts once. Both limits,
        // 120 and 150, are allowed.
        EXPECT_GE(test::characterCount(tips[0]->infoText), 120u) << tips[0]->infoText;
        EXPECT_LE(test::characterCount(tips[0]->infoText), 150u) << tips[0]->infoText;
        for (const LexiconDetailInfo* line : shelfLife) {
            EXPECT_EQ(line->entryTitle, findLexiconEntry(data().lexiconDetailTitle, id)->entryTitle);
        }
    }
    EXPECT_TRUE(lexiconLines(lines, lexiconErrorEntryID, LexiconSection::storage).empty());
}

// The marks of one section in line order, so that a test can compare an entry's shape without its
// texts. A section without lines gives an empty list.
std::vector<int> marksOf(int id, LexiconSection section)
{
    std::vector<int> marks;
    for (const LexiconDetailInfo* line : lexiconLines(data().lexiconDetailInfo, id, section)) {
        marks.push_back(line->mark);
    }
    return marks;
}

TEST(LexiconData, TheFirstThreeEntriesHaveTheirShape)
{
    // Entries 1 and 3 share this storage shape: five lines with mark 1, then one with 2 and one
    // with 3.
    const std::vector<int> pome{1, 1, 1, 1, 1, 2, 3};
    EXPECT_EQ(marksOf(1, LexiconSection::storage), pome);
    EXPECT_EQ(marksOf(1, LexiconSection::shelfLife), (std::vector<int>{1, 1}));
    EXPECT_EQ(marksOf(2, LexiconSection::storage), (std::vector<int>{1, 1, 1, 3}));
    EXPECT_EQ(marksOf(2, LexiconSection::shelfLife), std::vector<int>{1});
    EXPECT_EQ(marksOf(3, LexiconSection::storage), pome);
    EXPECT_EQ(marksOf(3, LexiconSection::shelfLife), (std::vector<int>{1, 1}));
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(marksOf(id, LexiconSection::tip), std::vector<int>{0});
    }
    // The first 26 lines are those of entries 1 to 3.
    EXPECT_EQ(data().lexiconDetailInfo[25].contentID, 3);
    // Entry 1 has 7 + 2 + 1 = 10 lines, entry 2 has 4 + 1 + 1 = 6 and entry 3 has 10 again, 26 in
    // all. Index 25 is therefore the last line of entry 3 and index 26 the first of another entry.
    EXPECT_NE(data().lexiconDetailInfo[26].contentID, 3);
}

// How the ingredient page's list of an entry relates to the lexicon's own.
struct IncludesRelation {
    int id;
    int added;   // foods the ingredient page names besides the lexicon's
    int dropped; // foods of the lexicon's list it does not name as written there
};

// Compares the ingredient page's entries with the lexicon's, matched by id. The differences are
// collected in sets and compared as a whole at the end, so an unexpected one shows up just like a
// missing one.
TEST(RecipeLexiconData, TheIngredientPageReadsItsOwnEntries)
{
    const auto& own = data().recipeLexiconDetailTitle;
    ASSERT_EQ(own.size(), 50u);
    std::set<std::int64_t> withIncludes;
    std::set<std::int64_t> singleHereOnly;
    std::set<std::int64_t> singleThereOnly;
    for (std::size_t i = 0; i < own.size(); ++i) {
        const LexiconDetailTitle& entry = own[i];
        const LexiconDetailTitle& lexicons = *findLexiconEntry(data().lexiconDetailTitle, entry.contentID);
        // These entries are sorted by id, whereas the lexicon's own stand in title order. That is
        // why the partner is searched by id and not taken from the same index.
        EXPECT_EQ(entry.contentID, static_cast<int>(i) + 1);
        EXPECT_EQ(entry.seq, entry.contentID);
        // Entry 38 is the one whose title differs between the two readings; both titles are
        // checked after the loop.
        if (entry.contentID != 38) {
            EXPECT_EQ(entry.entryTitle, lexicons.entryTitle);
        }
        if (!entry.includes.empty()) {
            withIncludes.insert(entry.contentID);
            // An entry that lists further foods can't be flagged as a single food.
            EXPECT_EQ(entry.singleFood, 0) << entry.contentID;
        }
        if (entry.singleFood == 1 && lexicons.singleFood == 0) {
            singleHereOnly.insert(entry.contentID);
        }
        if (entry.singleFood == 0 && lexicons.singleFood == 1) {
            singleThereOnly.insert(entry.contentID);
        }
    }
    EXPECT_EQ(findLexiconEntry(own, 38)->entryTitle, "Backzutaten");
    EXPECT_EQ(findLexiconEntry(data().lexiconDetailTitle, 38)->entryTitle, "Mehl & Zucker");
    EXPECT_EQ(withIncludes, (std::set<std::int64_t>{5, 6, 7, 9, 11, 17, 20, 24, 26, 28, 32, 38, 43, 44, 47}));
    EXPECT_EQ(singleHereOnly, (std::set<std::int64_t>{16, 23, 25, 31, 46, 48}));
    EXPECT_EQ(singleThereOnly, (std::set<std::int64_t>{35, 36}));
    // Compares addresses, not contents: both pages must read the very same list of lines, so only
    // titles, food lists and flags can differ.
    EXPECT_EQ(&data().recipeLexiconDetailInfo(), &data().lexiconDetailInfo);
}

TEST(RecipeLexiconData, ItsListsKeepTheirRelationToTheLexiconsLists)
{
    // A food spelled differently counts twice, as one added and one dropped. For entry 20, one new
    // food and one respelled give 2 and 1. For entry 26, the split label gives 2 added and 1
    // dropped and the singular 1 and 1, which makes 3 and 2.
    const IncludesRelation relations[] = {
        {7, 0, 0},  {9, 0, 0},  {24, 0, 0}, // the same foods in another order
        {5, 1, 0},  {6, 1, 0},  {11, 1, 0}, {28, 1, 0}, {47, 1, 0}, // one food more
        {32, 3, 0},                                                 // three more
        {20, 2, 1}, // one more, and one spelled differently
        {17, 0, 1}, // one fewer
        {26, 3, 2}, // a label split into two, another in the singular
        {43, 1, 2}, // two joined into one
        {38, 3, 0}, {44, 6, 0}, // lists where the lexicon has none
    };
    for (const IncludesRelation& r : relations) {
        SCOPED_TRACE(r.id);
        const auto here = splitList(findLexiconEntry(data().recipeLexiconDetailTitle, r.id)->includes);
        const std::string lexiconsIncludes = findLexiconEntry(data().lexiconDetailTitle, r.id)->includes;
        const auto there = lexiconsIncludes.empty() ? std::vector<std::string>{} : splitList(lexiconsIncludes);
        // The sets serve to look foods up regardless of order; the lists themselves are kept for
        // the comparison of order below.
        const std::set<std::string> hereSet(here.begin(), here.end());
        const std::set<std::string> thereSet(there.begin(), there.end());
        int added = 0;
        for (const std::string& food : here) {
            added += thereSet.contains(food) ? 0 : 1;
        }
        int dropped = 0;
        for (const std::string& food : there) {
            dropped += hereSet.contains(food) ? 0 : 1;
        }
        EXPECT_EQ(added, r.added);
        EXPECT_EQ(dropped, r.dropped);
        if (r.added == 0 && r.dropped == 0) {
            // No food added or dropped means equal sets, so lists that still differ can differ
            // only in their order.
            EXPECT_NE(here, there); // another order
        }
    }
}

TEST(LexiconWalk, FollowsTheTitleOrderAndWraps)
{
    // The neighbours come from the title order, not from the numbers: 7 lies between 40 and 10.
    // Entry 34 is the last title and 1 the first, so the first two rows check the wrap in both
    // directions.
    const struct {
        int id;
        int next;
        int prev;
    } steps[] = {
        {1, 2, 34}, {34, 1, 33}, {7, 10, 40}, {50, 11, 10}, {3, 21, 2},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(getNextLexiconContentID(data(), s.id), s.next) << s.id;
        EXPECT_EQ(getPrevLexiconContentID(data(), s.id), s.prev) << s.id;
    }
}

TEST(LexiconWalk, FiftyStepsVisitEveryEntryOnceAndReturn)
{
    // Both functions have the same signature, so one loop can run the walk forwards and backwards.
    for (const auto step : {getNextLexiconContentID, getPrevLexiconContentID}) {
        std::set<std::int64_t> visited;
        std::int64_t id = 7;
        for (int i = 0; i < 50; ++i) {
            const std::optional<std::int64_t> next = step(data(), id);
            ASSERT_TRUE(next.has_value());
            ASSERT_NE(*next, lexiconErrorEntryID);
            visited.insert(*next);
            id = *next;
        }
        // Fifty steps that reach fifty different ids and end at the start form one closed round. A
        // shorter round would repeat ids and leave the set smaller.
        EXPECT_EQ(visited.size(), 50u);
        EXPECT_EQ(id, 7);
    }
}

TEST(LexiconWalk, NoValueOutsideTheEntries)
{
    // The error entry's 51, numbers beyond both ends and an empty optional: none has a neighbour,
    // so the walk returns no value instead of some default entry.
    for (const std::optional<int> id : {std::optional<int>(51), std::optional<int>(0), std::optional<int>(-1),
                                        std::optional<int>(60), std::optional<int>()}) {
        EXPECT_FALSE(getNextLexiconContentID(data(), id).has_value());
        EXPECT_FALSE(getPrevLexiconContentID(data(), id).has_value());
    }
}

} // namespace
} // namespace olv
