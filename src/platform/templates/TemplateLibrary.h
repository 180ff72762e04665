#pragma once
// The templates the game can build, read from JSON files (assets/templates/). A template is
// named after its file without the extension; two files of one name are an error.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/templates/DataError.h"
#include "platform/templates/Template.h"

namespace holdout {

class TemplateLibrary {
public:
    // Reads every .json file below `directory`, in name order. A file with problems is left out;
    // the problems are logged and returned, and the good files are kept.
    std::vector<DataError> LoadDirectory(const std::string& directory);
    std::vector<DataError> LoadFile(const std::string& path);

    const Template* Find(std::string_view name) const;
    std::size_t size() const { return templates_.size(); }

private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace holdout
