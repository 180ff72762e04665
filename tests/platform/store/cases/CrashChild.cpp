#include "platform/store/cases/CrashChild.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/store/SqliteDb.h"

namespace holdout {

bool CrashChild::WaitForLines(int count) {
    auto enough = [count](const std::string& out) { return std::count(out.begin(), out.end(), '\n') >= count; };
    bool reached = process_.WaitForOutput(enough, 60);
    TakeLines();
    return reached;
}

void CrashChild::Kill() {
    process_.Kill();
    TakeLines();
}

// A line not finished yet stays out.
void CrashChild::TakeLines() {
    std::string out = process_.out();
    lines_.clear();
    for (std::size_t begin = 0, end; (end = out.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines_.push_back(out.substr(begin, end - begin));
}

std::string IntegrityOf(const std::filesystem::path& file) {
    SqliteDb db;
    std::string answer = "could not open";
    // Killed before its first save there may be no file yet, which checks as an empty database.
    if (db.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK)
        db.QueryText("PRAGMA integrity_check", answer);
    return answer;
}

}  // namespace holdout
