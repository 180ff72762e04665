#pragma once
// The templates the game can build, read from JSON files (assets/templates/). A template is
// named after its file without the extension; two files of one name are an error.
//
// A game start only notes the files (IndexDirectory) and reads each one the first time it is
// asked for: the title screen needs few of the templates, a level needs most. A file with
// problems is reported then, with the file and field named, once, and is left out as a file
// with problems is by LoadDirectory.

#include <map>
#include <optional>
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
    // Notes every .json file below `directory`, to be read when first found. Only the folder and
    // the names are checked now; their problems are logged and returned.
    std::vector<DataError> IndexDirectory(const std::string& directory);
    // Reads every noted file not read yet (a level about to spawn from them); problems as LoadDirectory.
    std::vector<DataError> LoadRest();

    // Reads the template's file if it was only noted; null for no such template or a bad file.
    const Template* Find(std::string_view name) const;
    // The templates read and good so far.
    std::size_t size() const;

private:
    struct Entry {
        std::string file;
        bool read = false;
        std::optional<Template> parsed;
    };
    // The new entry; null, with the problem in `errors`, when a template of that name is noted already.
    Entry* Note(const std::string& path, std::vector<DataError>& errors);
    static void Read(Entry& entry, const std::string& name, std::vector<DataError>& errors);

    mutable std::map<std::string, Entry, std::less<>> entries_;  // read on first Find
};

}  // namespace holdout
