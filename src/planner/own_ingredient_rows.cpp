/*
 * Looks up ingredients in two ways: a letter group gives a list of suggestions, typed text gives a
 * single choice. Typed text is prepared first, then tried as a whole title, then as the beginning
 * of one, and at last kept as free text, so there is a result even when nothing matches.
 */
#include "planner/own_ingredient_rows.h"

#include "planner/own_ingredient_text.h"

namespace olv {

namespace {

// Further rows are ignored, so where several can match, the query's ORDER BY decides which one is
// taken.
std::optional<ChosenIngredient> firstRow(Statement statement)
{
    if (!statement.next()) {
        return std::nullopt;
    }
    return ChosenIngredient{.ID = statement.integerOr("uid", 0),
                            .title = statement.textOr("pl_title", "")};
}

// The pattern "q%" with q's own %, _ and \ escaped by \.
std::string prefixPattern(std::string_view q)
{
    std::string pattern;
    for (char c : q) {
        // "a_b" becomes "a\_b%". The backslash needs escaping as well, because the query names it
        // as the ESCAPE character.
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "%";
}

} // namespace

std::string letterGroupLabel(std::string_view letters)
{
    std::string label;
    for (char c : letters) {
        if (!label.empty()) {
            label += ' ';
        }
        label += c;
    }
    return label;
}

std::vector<IngredientSuggestion> readLetterGroup(const Database& db, std::string_view letters)
{
    // letters must not be empty, since the brackets need at least one condition.
    std::string sql = "SELECT uid, title AS title_si, pl_title AS title_pl FROM olvapp_ingredient "
                      "WHERE suggest = 1 AND (";
    std::vector<SqlValue> patterns;
    for (char c : letters) {
        // An empty patterns list marks the first condition, which takes no OR. "VW" gives two
        // conditions, bound to "V%" and "W%".
        sql += patterns.empty() ? "title LIKE ?" : " OR title LIKE ?";
        patterns.emplace_back(std::string(1, c) + "%");
    }
    sql += ") ORDER BY title";
    Statement s = db.prepareWithValues(sql, patterns);
    std::vector<IngredientSuggestion> rows;
    while (s.next()) {
        rows.push_back({.uid = s.integerOr("uid", 0),
                        .title_si = s.textOr("title_si", ""),
                        .title_pl = s.textOr("title_pl", "")});
    }
    return rows;
}

ChosenIngredient chooseTypedIngredient(const Database& db, std::string_view typed)
{
    // The blanks must go first because the word table compares whole texts: "aha " would not match
    // "aha". t keeps the typed case for the title, while q serves the comparisons.
    const std::string t = replaceByWordTable(trimTrailingBlanks(typed));
    const std::string q = lowerAsciiLetters(t);
    if (auto exact = firstRow(db.prepare("SELECT uid, title, pl_title FROM olvapp_ingredient "
                                         "WHERE lower(title) = ? OR lower(pl_title) = ?",
                                         {q, q}))) {
        return *exact;
    }
    const std::string pattern = prefixPattern(q);
    // The shortest title wins: for "tom", "Tomate" comes before "Tomatenmark".
    if (auto prefix = firstRow(db.prepare("SELECT uid, title, pl_title FROM olvapp_ingredient "
                                          "WHERE lower(title) LIKE ? ESCAPE '\\' OR lower(pl_title) LIKE ? ESCAPE '\\' "
                                          "ORDER BY length(title)",
                                          {pattern, pattern}))) {
        return *prefix;
    }
    return ChosenIngredient{.ID = freeTextIngredient, .title = t};
}

} // namespace olv
