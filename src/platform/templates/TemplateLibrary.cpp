/*
 * Turns JSON files into templates held in one map keyed by file stem. Every file first goes
 * through Note, which claims its name, and later through Read, which fills in the parsed template
 * or leaves it empty. LoadFile does both at once, while IndexDirectory stops after Note and leaves
 * Read to Find or LoadRest. Errors gather in a vector passed down the calls, and the outermost
 * step that owns the vector logs it.
 */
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

void Append(std::vector<DataError>& to, std::vector<DataError> more) { to.insert(to.end(), more.begin(), more.end()); }

std::string NameOf(const std::string& path) { return fs::path(path).stem().string(); }

// The .json files below `directory`, in name order.
std::vector<std::string> FilesBelow(const std::string& directory, std::vector<DataError>& errors) {
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        errors.push_back({directory, "", "is not a folder"});
        return {};
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<DataError> TemplateLibrary::LoadDirectory(const std::string& directory) {
    std::vector<DataError> errors;
    std::vector<std::string> files = FilesBelow(directory, errors);
    // Only the folder error is logged here. LoadFile logs its own errors, so the list returned at
    // the end is not logged a second time.
    if (!errors.empty()) return Logged(std::move(errors));
    for (const std::string& file : files) Append(errors, LoadFile(file));
    return errors;
}

std::vector<DataError> TemplateLibrary::IndexDirectory(const std::string& directory) {
    std::vector<DataError> errors;
    for (const std::string& file : FilesBelow(directory, errors)) Note(file, errors);
    return Logged(std::move(errors));
}

std::vector<DataError> TemplateLibrary::LoadFile(const std::string& path) {
    std::vector<DataError> errors;
    if (Entry* entry = Note(path, errors)) Read(*entry, NameOf(path), errors);
    return Logged(std::move(errors));
}

std::vector<DataError> TemplateLibrary::LoadRest() {
    std::vector<DataError> errors;
    for (auto& [name, entry] : entries_)
        if (!entry.read) Read(entry, name, errors);
    return Logged(std::move(errors));
}

TemplateLibrary::Entry* TemplateLibrary::Note(const std::string& path, std::vector<DataError>& errors) {
    std::string name = NameOf(path);
    // The first file to claim a name keeps it: with a/door.json noted, b/door.json is reported and
    // its path is dropped, so it is never read.
    auto [it, added] = entries_.try_emplace(name, Entry{path, false, std::nullopt});
    if (!added) errors.push_back({path, "", "template name '" + name + "' is taken by " + it->second.file});
    return added ? &it->second : nullptr;
}

void TemplateLibrary::Read(Entry& entry, const std::string& name, std::vector<DataError>& errors) {
    // Set before the attempt, so a file that fails to read or parse is not tried again and its
    // errors are logged once.
    entry.read = true;
    if (std::optional<std::string> text = ReadDataFile(entry.file, errors))
        entry.parsed = Template::Parse(*text, name, entry.file, errors);
}

const Template* TemplateLibrary::Find(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    // Entries can change in this const method because entries_ is mutable; the first Find of a
    // name may read a file.
    Entry& entry = it->second;
    if (!entry.read) {
        std::vector<DataError> errors;
        Read(entry, it->first, errors);
        Logged(std::move(errors));
    }
    // The pointer stays good as more templates are added, since map nodes do not move.
    return entry.parsed ? &*entry.parsed : nullptr;
}

std::size_t TemplateLibrary::size() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.parsed.has_value(); }));
}

}  // namespace holdout
