/*
 * Joins an error's parts into one log line, leaving out an empty field, as in "a.json: cannot be
 * read".
 */
#include "platform/templates/DataError.h"

namespace holdout {

std::string DataError::Describe() const {
    return field.empty() ? file + ": " + problem : file + ": " + field + ": " + problem;
}

}  // namespace holdout
