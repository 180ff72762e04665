#pragma once
// A problem found in a data file (a template, an animation): the file, the field's path inside it
// ("components[1].speed") and what is wrong with it.

#include <string>

namespace holdout {

struct DataError {
    std::string file;
    std::string field;  // empty when the file itself is unreadable
    std::string problem;

    // "file: field: problem", the form every data error is logged in.
    std::string Describe() const;
};

}  // namespace holdout
