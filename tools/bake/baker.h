#pragma once

#include <mutex>

#include "catalogue.h"
#include "sheet.h"

namespace bake {

// Turns a catalogue into files. Each is made once, into a cache that is addressed by the hash of its expanded
// source, and copied from there.
class Baker {
public:
    Baker(const Catalogue& catalogue, fs::path cache);

    // Brings the folder up to date, and returns how many files that wrote.
    int bakeInto(const fs::path& folder);
    void writeContactSheet(const fs::path& catalogueFile, const fs::path& output);
    const Words& errors() const { return errors_; }

private:
    struct Job {
        const Entry* entry;
        std::string key;
        std::function<std::string(Fault&)> make;
    };
    using Jobs = std::vector<const Job*>;

    void plan(const std::function<bool(const Entry&)>& wanted);
    void planSheet(const Entry& sheet);
    void addJob(const Entry& entry, const std::string& source, std::function<std::string(Fault&)> make);
    Jobs framesOf(const std::string& sheet) const;
    std::vector<Frame> load(const Jobs& pictures, Fault& fault) const;
    void fillCache(const Jobs& jobs);
    void report(const std::string& where, const Fault& fault);

    const Catalogue& catalogue_;
    fs::path cache_;
    std::map<std::string, Job> jobs_;
    std::mutex errorsMutex_;
    Words errors_;
};

}  // namespace bake
