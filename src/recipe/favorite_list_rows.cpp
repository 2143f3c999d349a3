#include "recipe/favorite_list_rows.h"

#include "shell/text/amount_text.h"
#include "shell/text/uppercase.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace olv {
namespace {

struct FixedCategory {
    std::int64_t catid;
    std::string_view heading;
};

// The list's own order of the ten recipe categories; the database's titles are not shown.
constexpr std::array<FixedCategory, 10> fixedCategories{{
    {10, "GETRÄNKE"},
    {1, "FRÜHSTÜCK"},
    {9, "SALATE"},
    {7, "SUPPEN"},
    {2, "VORSPEISEN"},
    {3, "HAUPTGERICHTE"},
    {4, "BEILAGEN"},
    {5, "SÜSSSPEISEN"},
    {6, "GEBACKENES"},
    {8, "PARTYGERICHTE"},
}};

// Short lists are padded to this many rows below the title.
constexpr std::size_t filledRows = 5;

struct CategoryGroup {
    std::string heading;
    std::vector<FavoriteRecord> members; // in title order
};

// The groups that have favourites, in display order: the fixed ten, then the other
// category uids in uid order, headed by their own title in upper case.
std::vector<CategoryGroup> groupsOf(std::vector<FavoriteRecord> records)
{
    std::map<std::int64_t, CategoryGroup> byCategory;
    for (FavoriteRecord& record : records) {
        CategoryGroup& group = byCategory[record.row.catid];
        if (group.members.empty()) {
            const std::string fixed = fixedCategoryHeading(record.row.catid);
            group.heading = fixed.empty() ? transformStringToUppercase(record.row.category) : fixed;
        }
        group.members.push_back(std::move(record));
    }
    std::vector<CategoryGroup> groups;
    for (const FixedCategory& category : fixedCategories) {
        if (auto it = byCategory.find(category.catid); it != byCategory.end()) {
            groups.push_back(std::move(it->second));
            byCategory.erase(it);
        }
    }
    for (auto& [catid, group] : byCategory) {
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace

std::vector<FavoriteRecord> readFavoriteRecords(const Database& db, std::size_t titleLength)
{
    const std::string sql = "SELECT " + std::string(recipeListColumns) +
                            ", r.onplanner AS onplanner, r.persons AS persons, r.portionen AS portionen " +
                            std::string(recipeListJoin) + " WHERE r.favorite = '1' ORDER BY r.title, r.uid";
    Statement rows = db.prepare(sql, {static_cast<std::int64_t>(titleLength)});
    std::vector<FavoriteRecord> records;
    while (rows.next()) {
        records.push_back(FavoriteRecord{.row = recipeListRowOf(rows),
                                         .onplanner = rows.integerOr("onplanner", 0),
                                         .persons = rows.real("persons"),
                                         .portionen = rows.integer("portionen")});
        records.back().row.position = records.size();
    }
    return records;
}

double plannerFactor(const FavoriteRecord& record)
{
    const double persons = record.persons.value_or(0.0);
    const double portions = record.portionen ? static_cast<double>(*record.portionen) : persons;
    return portionFactor(portions, persons);
}

std::string fixedCategoryHeading(std::int64_t catid)
{
    const auto it = std::ranges::find(fixedCategories, catid, &FixedCategory::catid);
    return it == fixedCategories.end() ? std::string() : std::string(it->heading);
}

std::vector<std::int64_t> FavoriteList::uids() const
{
    std::vector<std::int64_t> uids;
    uids.reserve(records.size());
    for (const FavoriteRecord& record : records) {
        uids.push_back(record.row.uid);
    }
    return uids;
}

FavoriteList buildFavoriteList(std::vector<FavoriteRecord> records)
{
    FavoriteList list;
    list.records.reserve(records.size());
    list.rows.push_back({.kind = FavoriteRowKind::title});
    for (CategoryGroup& group : groupsOf(std::move(records))) {
        list.rows.push_back({.kind = FavoriteRowKind::heading,
                             .heading = std::move(group.heading),
                             .followsRecipe = list.rows.back().kind == FavoriteRowKind::recipe,
                             .followsTitle = list.rows.back().kind == FavoriteRowKind::title});
        for (FavoriteRecord& record : group.members) {
            list.records.push_back(std::move(record));
            list.records.back().row.position = list.records.size();
            list.rows.push_back({.kind = FavoriteRowKind::recipe,
                                 .recipeIndex = list.records.size(),
                                 .followsRecipe = list.rows.back().kind == FavoriteRowKind::recipe});
        }
    }
    if (list.records.empty()) {
        list.rows.push_back({.kind = FavoriteRowKind::emptyText});
    }
    for (std::size_t i = list.records.size(); i < filledRows; ++i) {
        list.rows.push_back({.kind = FavoriteRowKind::filler,
                             .followsRecipe = list.rows.back().kind == FavoriteRowKind::recipe});
    }
    return list;
}

} // namespace olv
