#include "platform/templates/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/templates/DataFile.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

std::vector<DataError> Logged(std::vector<DataError> errors) {
    for (const DataError& e : errors) Log::Error(e.Describe());
    return errors;
}

}  // namespace

std::vector<DataError> TemplateLibrary::LoadDirectory(const std::string& directory) {
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) return Logged({{directory, "", "is not a folder"}});
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<DataError> errors;
    for (const fs::path& file : files) {
        std::vector<DataError> more = LoadFile(file.string());
        errors.insert(errors.end(), more.begin(), more.end());
    }
    return errors;
}

std::vector<DataError> TemplateLibrary::LoadFile(const std::string& path) {
    std::string name = fs::path(path).stem().string();
    if (const Template* other = Find(name))
        return Logged({{path, "", "template name '" + name + "' is taken by " + other->file()}});
    std::vector<DataError> errors;
    std::optional<std::string> text = ReadDataFile(path, errors);
    if (!text) return Logged(std::move(errors));
    std::optional<Template> parsed = Template::Parse(*text, name, path, errors);
    if (parsed) templates_.emplace(name, std::move(*parsed));
    return Logged(std::move(errors));
}

const Template* TemplateLibrary::Find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace holdout
