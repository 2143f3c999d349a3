#pragma once

#include "platform/files/embedded_text.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// The storage lexicon built into the app (lexicondata): the rows of the lexicon list,
// the entries with the foods they cover, and the entries' lines. Entry ids are those of
// the ingredients' cat_lex column: 1 to 50 the entries, 51 the error entry.

// A row of the lexicon list.
struct LexiconListButton {
    int seq = 0;
    std::int64_t contentID = 0; // the entry the row opens
    std::string listLabel;
    std::string groupTitle; // the entry's title
};

// An entry.
struct LexiconDetailTitle {
    std::int64_t seq = 0; // the place in the lexicon's walk; a recipe ingredient's entry has its id here
    std::int64_t contentID = 0;
    std::string entryTitle;
    std::string includes; // the other foods it covers, joined by ", "; or empty
    int singleFood = 0;
};

enum class LexiconSection { storage = 1, shelfLife = 2, tip = 3 };

// Marks of storage lines; shelf-life lines carry recommended, tips none.
inline constexpr int markNone = 0;
inline constexpr int markRecommended = 1;
inline constexpr int markHandlingCaution = 2;
inline constexpr int markEthyleneCaution = 3;

// A line of an entry.
struct LexiconDetailInfo {
    int seq = 0;
    std::int64_t contentID = 0;
    std::string entryTitle;
    LexiconSection section = LexiconSection::storage;
    int mark = markNone;
    std::string infoText;
};

inline constexpr int lexiconErrorEntryID = 51;
inline constexpr int lexiconFallbackEntryID = 7; // shown when a page is given no usable id

struct LexiconData {
    std::vector<LexiconListButton> lexiconListButton;
    std::vector<LexiconDetailTitle> lexiconDetailTitle; // in walk order, the error entry last
    std::vector<LexiconDetailInfo> lexiconDetailInfo;
    // The entries as the lexicon page of a recipe ingredient reads them: those of
    // lexiconDetailTitle but the error entry, with the override rows in place.
    std::vector<LexiconDetailTitle> recipeLexiconDetailTitle;
    int walkableCount = 0; // the entries the walk goes through: all but the error entry
    std::vector<std::string> faults; // "file:line: what"

    // The lines of the recipe ingredient's page are the lexicon's own.
    const std::vector<LexiconDetailInfo>& recipeLexiconDetailInfo() const { return lexiconDetailInfo; }
};

inline constexpr std::string_view lexiconListFile = "lexicon_list.tsv";
inline constexpr std::string_view lexiconTitlesFile = "lexicon_titles.tsv";
inline constexpr std::string_view lexiconLinesFile = "lexicon_lines.tsv";
inline constexpr std::string_view recipeLexiconOverridesFile = "recipe_lexicon_overrides.tsv";

// Reads the lexicon from the content files; the includes of the entries follow from the
// list (an entry whose title is one of the labels that open it covers the other labels).
LexiconData readLexiconData(std::span<const EmbeddedText> files);

// The built-in lexicon, read once on first use.
const LexiconData& lexicondata();

// The entry with this id in `entries`; null when there is none.
const LexiconDetailTitle* findLexiconEntry(const std::vector<LexiconDetailTitle>& entries, std::int64_t contentID);

// The entry's lines of one section, in table order.
std::vector<const LexiconDetailInfo*> lexiconLines(const std::vector<LexiconDetailInfo>& lines, std::int64_t contentID,
                                                   LexiconSection section);

// The id of the entry after (before) the one with `id` in walk order, wrapping at both
// ends; none unless `id` is an entry from 1 to 50.
std::optional<std::int64_t> getNextLexiconContentID(const LexiconData& data, std::optional<std::int64_t> id);
std::optional<std::int64_t> getPrevLexiconContentID(const LexiconData& data, std::optional<std::int64_t> id);

} // namespace olv
