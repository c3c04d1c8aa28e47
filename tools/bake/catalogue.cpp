/*
 * Walks a source folder once, at construction, and turns its .cat scripts and .plist files into a
 * flat list of entries with an index by name. A script is parsed and run, and the lines it yields
 * go to define, which calls itself for the lines inside a sheet. Problems gather in errors_ and do
 * not end the walk.
 */
#include "catalogue.h"

#include <set>

namespace bake {

Catalogue::Catalogue(const fs::path& root)
    : root_(root), materials_(readFile(root / "materials.svg").value_or("")) {
    std::error_code error;
    std::set<fs::path> files;
    // The set sorts the paths, as a directory walk comes in no fixed order. The sorting decides
    // the order of the entries, and which of two duplicates counts as the earlier one.
    for (const auto& item : fs::recursive_directory_iterator(root, error)) files.insert(item.path());
    if (error) errors_.push_back(root.string() + ": " + error.message());
    for (const auto& file : files) {
        if (file.extension() == ".cat") read(file);
        if (file.extension() == ".plist") add({Entry::Kind::kCopy, file.filename(), file, 1, {}, {}, {}});
    }
}

const Entry* Catalogue::find(const std::string& name) const {
    const auto found = indexOf_.find(name);
    return found == indexOf_.end() ? nullptr : &entries_[found->second];
}

void Catalogue::read(const fs::path& file) {
    Fault fault;
    const Script script = parseCatalogue(readFile(file).value_or(""), fault);
    Scope top{&materials_, {}};
    runScript(
        script, top, [&](const Statement& line, Scope& scope) { define(line, scope, file, "", fault); },
        fault);
    if (fault) errors_.push_back(file.string() + ":" + fault.message());
}

void Catalogue::define(const Statement& statement, Scope scope, const fs::path& file,
                       const std::string& sheet, Fault& fault) {
    const Words& words = statement.words;
    const bool isSheet = words[0] == "sheet";
    Fault inner;
    const std::string name = scope.expand(isSheet ? words.back() : words[0], inner);
    Entry entry{
        Entry::Kind::kPicture, name, file, statement.line, {words.begin() + 1, words.end()}, scope, sheet};
    if (name.starts_with('.') || name.find_first_of("/ \n") != std::string::npos) {
        inner.set("'" + name + "' is not a plain file name");
    } else if (isSheet) {
        // In "sheet hud.plist" the name is the last word and also the whole recipe. A bare "sheet"
        // has one word and is refused here.
        if (words.size() != 2 || !name.ends_with(".plist") || !sheet.empty())
            inner.set("expected 'sheet NAME.plist', outside other sheets");
        entry.kind = Entry::Kind::kSheet;
    } else if (name.ends_with(".mp3") && sheet.empty()) {
        entry.kind = Entry::Kind::kSound;
    } else if (!name.ends_with(".png") && !name.ends_with(".jpg") && sheet.empty()) {
        inner.set("'" + name + "' is not a .png, .jpg or .mp3");
    }
    if (entry.recipe.empty()) inner.set("'" + name + "' has no recipe");
    // This returns before the body is run, so a refused sheet takes its frames with it.
    if (inner) return errors_.push_back(entry.where() + ": " + inner.message());

    add(entry);
    if (!isSheet) return;
    add({Entry::Kind::kSheetTexture, textureOfSheet(name), file, statement.line, {}, {}, {}});
    runScript(
        statement.body, scope,
        [&](const Statement& line, Scope& inside) { define(line, inside, file, name, fault); }, fault);
}

void Catalogue::add(Entry entry) {
    if (const Entry* earlier = find(entry.name)) {
        return errors_.push_back(entry.where() + ": '" + entry.name + "' is already defined at " +
                                 earlier->where());
    }
    // The index must be stored before the move, which may leave entry.name empty.
    indexOf_[entry.name] = entries_.size();
    entries_.push_back(std::move(entry));
}

std::string textureOfSheet(const std::string& sheet) {
    return fs::path(sheet).replace_extension(".png").string();
}

}  // namespace bake
