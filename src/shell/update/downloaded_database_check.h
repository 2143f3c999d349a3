#pragma once

#include "platform/files/files.h"
#include "shell/database/database.h"

#include <filesystem>

namespace olv {

// Checks of a downloaded recipe database before it may go live. The file comes
// from outside and is data, never code: it is opened with OpenMode::untrustedFile
// and must pass these checks.

// The file begins with the six bytes "SQLite" (a missing or shorter file fails).
bool hasSqliteHeader(const Files& files, const std::filesystem::path& path);

// The file is intact (SQLite's quick check), holds no trigger, holds every table
// the app reads as a table, with its content columns, holds an integer in every row
// of each key column the app joins on or binds to, and no recipe uid twice.
bool holdsRecipeContent(const Database& downloaded);

// After the migration and the carry-over: also the columns the app adds (the four
// planner columns of the ingredient lines, `fresh` and `favorite`) and the
// ingredient row 9999 of free-text entries.
bool holdsEverythingTheAppReads(const Database& downloaded);

} // namespace olv
