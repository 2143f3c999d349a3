#include "shell/database/mentor_rows.h"

namespace olv {

std::vector<MentorRow> readMentorRows(const Database& db)
{
    std::vector<MentorRow> rows;
    Statement s = db.prepare("SELECT uid, name AS firstname, lastname, description, recipes_amount AS amount "
                             "FROM olvapp_mentor ORDER BY lastname, rowid");
    while (s.next()) {
        rows.push_back(MentorRow{.uid = s.integerOr("uid", 0),
                                 .firstname = s.textOr("firstname", ""),
                                 .lastname = s.textOr("lastname", ""),
                                 .description = s.textOr("description", ""),
                                 .amount = s.integerOr("amount", 0)});
    }
    return rows;
}

std::vector<int> readMentorRecipeUids(const Database& db, std::int64_t mentorUid)
{
    std::vector<int> uids;
    Statement s = db.prepare("SELECT uid FROM olvapp_recipe WHERE mentor = ? ORDER BY title, uid", {mentorUid});
    while (s.next()) {
        if (const auto uid = s.integer("uid")) {
            uids.push_back(static_cast<int>(*uid));
        }
    }
    return uids;
}

} // namespace olv
