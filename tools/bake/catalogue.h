#pragma once

#include "script.h"

namespace bake {

// One file or sheet frame that the sources define.
struct Entry {
    enum class Kind { kPicture, kSound, kSheet, kSheetTexture, kCopy };

    Kind kind = Kind::kPicture;
    std::string name;
    fs::path file;
    int line = 1;
    Words recipe;  // the words after the name, not yet expanded
    Scope scope;
    std::string sheet;  // for a frame, the sheet that holds it

    std::string where() const { return file.string() + ":" + std::to_string(line); }
};

// Everything that the catalogues under one folder define, in the order written.
class Catalogue {
public:
    explicit Catalogue(const fs::path& root);
    Catalogue(const Catalogue&) = delete;

    const fs::path& root() const { return root_; }
    const Materials& materials() const { return materials_; }
    const std::vector<Entry>& entries() const { return entries_; }
    const Entry* find(const std::string& name) const;
    const Words& errors() const { return errors_; }

private:
    void read(const fs::path& file);
    void define(const Statement& statement, Scope scope, const fs::path& file, const std::string& sheet,
                Fault& fault);
    void add(Entry entry);

    fs::path root_;
    Materials materials_;
    std::vector<Entry> entries_;
    std::map<std::string, size_t> indexOf_;
    Words errors_;
};

std::string textureOfSheet(const std::string& sheet);

}  // namespace bake
