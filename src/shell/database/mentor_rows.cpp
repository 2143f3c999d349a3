/*
 * Reads chefs and their recipe uids from the database into plain vectors. One row reader serves
 * both forms of the chef query, which therefore have to name their result columns alike.
 */
#include "shell/database/mentor_rows.h"

#include "shell/text/list_text_cut.h"

namespace olv {
namespace {

// Looks columns up by result name, so the aliases firstname, nchars and amount in the SQL must
// stay as they are.
MentorRow recordOf(const Statement& row)
{
    return MentorRow{
        .uid = row.integerOr("uid", 0),
        .firstname = row.textOr("firstname", ""),
        .lastname = row.textOr("lastname", ""),
        .description = row.textOr("description", ""),
        .nchars = row.integerOr("nchars", 0),
        .amount = row.integerOr("amount", 0),
    };
}

Statement mentorStatement(const Database& db, std::optional<std::size_t> descriptionLength)
{
    // The cut happens in SQL, while nchars still measures the stored text: with a length of 120, a
    // description of 500 characters arrives as 120 characters with nchars 500.
    if (descriptionLength) {
        return db.prepare("SELECT uid, name AS firstname, lastname, substr(description, 1, ?) AS description, "
                          "length(description) AS nchars, recipes_amount AS amount FROM olvapp_mentor "
                          "ORDER BY lastname, uid",
                          {static_cast<std::int64_t>(*descriptionLength)});
    }
    return db.prepare("SELECT uid, name AS firstname, lastname, description, length(description) AS nchars, "
                      "recipes_amount AS amount FROM olvapp_mentor ORDER BY lastname, uid");
}

} // namespace

std::vector<MentorRow> readMentorRows(const Database& db, std::optional<std::size_t> descriptionLength)
{
    std::vector<MentorRow> records;
    Statement rows = mentorStatement(db, descriptionLength);
    while (rows.next()) {
        records.push_back(recordOf(rows));
    }
    return records;
}

std::string shownDescription(const MentorRow& row, std::size_t descriptionLength)
{
    // Passes the full length along, since the cut text alone cannot tell whether anything is
    // missing.
    return shownDescription(row.description, row.nchars, descriptionLength);
}

std::vector<std::int64_t> mentorRecipeList(const Database& db, std::int64_t mentorUid)
{
    std::vector<std::int64_t> uids;
    Statement rows = db.prepare("SELECT uid FROM olvapp_recipe WHERE mentor = ? ORDER BY title", {mentorUid});
    while (rows.next()) {
        // A row whose uid yields no integer is skipped, so the list can be shorter than the
        // result.
        if (const auto uid = rows.integer("uid")) {
            uids.push_back(*uid);
        }
    }
    return uids;
}

} // namespace olv
