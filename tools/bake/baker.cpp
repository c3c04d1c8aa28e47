/*
 * Turns the entries of a catalogue into finished files by way of a cache whose file names are
 * digests of what each result is made from. Planning gives each entry a job, that is a key and a
 * function that makes the bytes; fillCache runs the jobs whose key is not cached yet, on several
 * threads. bakeInto then copies what changed into the target folder and records the keys there as
 * stamps, so that the next run can tell what is up to date. Sheets are planned after the single
 * pictures and packed after them, since they are built from the pictures' cached files. Faults
 * from all steps gather in one list, and a non-empty list stops the work before the output is
 * touched.
 */
#include "baker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "composer.h"
#include "sound.h"

namespace bake {
namespace {

// Goes into every key: raise it when a change to the baker alters what the same source gives.
constexpr const char* kRevision = "4";
constexpr const char* kStampFile = ".stamps";

// Each line is name/key, and a line without exactly two fields is skipped. A missing file gives no
// stamps, so everything counts as changed.
Values readStamps(const fs::path& folder) {
    Values stamps;
    for (const auto& line : split(readFile(folder / kStampFile).value_or(""), '\n')) {
        const Words fields = split(line, '/');
        if (fields.size() == 2) stamps[fields[0]] = fields[1];
    }
    return stamps;
}

// The error code keeps a missing or unreadable path from throwing; it simply counts as no file.
bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

// Starting with the catalogue's own errors makes a faulty catalogue stop every bake. A cache
// folder that cannot be made shows up later, when a file is written to it.
Baker::Baker(const Catalogue& catalogue, fs::path cache)
    : catalogue_(catalogue), cache_(std::move(cache)), errors_(catalogue.errors()) {
    std::error_code reportedOnWriting;
    fs::create_directories(cache_, reportedOnWriting);
}

void Baker::report(const std::string& where, const Fault& fault) {
    if (!fault) return;
    // Workers report at the same time, so the list is changed only under the lock. A message that
    // is already there is not added again.
    const std::lock_guard lock(errorsMutex_);
    const std::string error = where + ": " + fault.message();
    if (std::find(errors_.begin(), errors_.end(), error) == errors_.end()) errors_.push_back(error);
}

// The key depends on the content and the extension, not on the name, so two entries with equal
// sources and extensions share one cache file. The job keeps a pointer to the entry, which must
// therefore stay in place as long as the job.
void Baker::addJob(const Entry& entry, const std::string& source, std::function<std::string(Fault&)> make) {
    jobs_[entry.name] = {&entry, digest(kRevision + source) + fs::path(entry.name).extension().string(),
                         std::move(make)};
}

void Baker::plan(const std::function<bool(const Entry&)>& wanted) {
    Composer composer(catalogue_);
    for (const auto& entry : catalogue_.entries()) {
        if (!wanted(entry)) continue;
        Fault fault;
        if (entry.kind == Entry::Kind::kPicture) {
            const Drawing drawing = composer.compose(entry, fault);
            // The function runs later and on another thread, so it takes its own copy of the
            // drawing.
            addJob(entry, drawing.fingerprint(), [drawing, &entry](Fault& making) {
                Image image = Image::fromSvg(drawing.toSvg(making), drawing.width, drawing.height, making);
                image.bleed();
                return entry.name.ends_with(".jpg") ? image.toJpeg(making) : image.toQuickPng();
            });
        } else if (entry.kind == Entry::Kind::kSound) {
            const Sound sound(entry, fault);
            addJob(entry, sound.fingerprint(), [sound](Fault& making) { return sound.toMp3(making); });
        } else if (entry.kind == Entry::Kind::kCopy) {
            const auto bytes = readFile(entry.file);
            if (!bytes) fault.set("cannot be read");
            // Reading the optional without a check is allowed here because an entry that could not
            // be read loses its job below, before anything runs.
            addJob(entry, bytes.value_or(""), [bytes](Fault&) { return *bytes; });
        }
        if (fault) jobs_.erase(entry.name);
        report(entry.where(), fault);
    }
}

// Needs the frames' jobs, so plan must have run. The source holds every frame's name and key: one
// changed picture gives both the sheet and its texture new keys. Packing happens once for each of
// the two, and reads the frames from the cache, which must hold them by then.
void Baker::planSheet(const Entry& sheet) {
    const Jobs frames = framesOf(sheet.name);
    const std::string texture = textureOfSheet(sheet.name);
    std::string source = texture;
    for (const Job* frame : frames) source += "\n" + frame->entry->name + frame->key;
    const auto pack = [this, frames, texture](Fault& fault) {
        return packSheet(load(frames, fault), texture, fault);
    };
    addJob(sheet, source, [pack](Fault& fault) { return pack(fault).plist; });
    addJob(*catalogue_.find(texture), source,
           [pack](Fault& fault) { return pack(fault).texture.toQuickPng(); });
}

// An empty name selects the jobs that belong to no sheet, which are the ones delivered as files of
// their own.
Baker::Jobs Baker::framesOf(const std::string& sheet) const {
    Jobs frames;
    for (const auto& [name, job] : jobs_) {
        if (job.entry->sheet == sheet) frames.push_back(&job);
    }
    return frames;
}

std::vector<Frame> Baker::load(const Jobs& pictures, Fault& fault) const {
    std::vector<Frame> frames;
    for (const Job* job : pictures)
        frames.push_back({job->entry->name, Image::load(cache_ / job->key, fault)});
    return frames;
}

void Baker::fillCache(const Jobs& jobs) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to one worker only, so no job is run twice from the
        // same list.
        for (size_t i; (i = next++) < jobs.size();) {
            const Job& job = *jobs[i];
            if (isFile(cache_ / job.key)) continue;
            Fault fault;
            const std::string bytes = job.make(fault);
            if (!fault) writeFile(cache_ / job.key, bytes, fault);
            report(job.entry->where(), fault);
        }
    };
    // Declared after the counter and the function, the threads are joined before those go away,
    // and the method returns only when all jobs are done. hardware_concurrency may give 0, hence
    // the minimum of one.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back(work);
}

// Returns how many files were stale, or 0 both when nothing had to be done and when errors stopped
// the work; the error list tells these apart.
int Baker::bakeInto(const fs::path& folder) {
    plan([](const Entry&) { return true; });
    if (!errors_.empty()) return 0;
    for (const auto& entry : catalogue_.entries()) {
        if (entry.kind == Entry::Kind::kSheet) planSheet(entry);
    }

    Values old = readStamps(folder);
    Jobs stale, ingredients;
    std::string stamps;
    for (const Job* job : framesOf("")) {
        const Entry& entry = *job->entry;
        stamps += entry.name + "/" + job->key + "\n";
        // A file is stale when its key differs from the stamp or when it is gone from the folder.
        // Looking up an unknown name adds an empty stamp, which the erase below removes again.
        if (old[entry.name] != job->key || !isFile(folder / entry.name)) {
            stale.push_back(job);
            const bool packed = entry.kind == Entry::Kind::kSheet || entry.kind == Entry::Kind::kSheetTexture;
            if (!packed) ingredients.push_back(job);
        }
        old.erase(entry.name);
    }
    // Pictures inside sheets have no stamp of their own, so all are listed as soon as anything is
    // stale; those already cached cost only a look.
    for (const auto& [name, job] : jobs_) {
        if (!job.entry->sheet.empty() && !stale.empty()) ingredients.push_back(&job);
    }
    fillCache(ingredients);
    // Sheets come in this second pass because packing loads the frames that the first one stored.
    if (errors_.empty()) fillCache(stale);
    if (!errors_.empty() || (stale.empty() && old.empty())) return 0;

    Fault fault;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The names still left in old are no longer in the catalogue, so their files are removed.
    for (const auto& [name, key] : old) fs::remove(folder / name, ignored);
    for (const Job* job : stale) {
        const auto bytes = readFile(cache_ / job->key);
        if (!bytes) fault.set("the cache lost " + job->entry->name);
        if (bytes) writeFile(folder / job->entry->name, *bytes, fault);
    }
    // Written last and only without a fault: after a failed run the old stamps remain, and the
    // next run finds the changed files stale again.
    if (!fault) writeFile(folder / kStampFile, stamps, fault);
    report(folder, fault);
    return int(stale.size());
}

void Baker::writeContactSheet(const fs::path& catalogueFile, const fs::path& output) {
    // equivalent compares the files themselves, so a different spelling of the same path still
    // matches, and a path that does not exist matches nothing.
    plan([&](const Entry& entry) {
        std::error_code ignored;
        return entry.kind == Entry::Kind::kPicture && fs::equivalent(entry.file, catalogueFile, ignored);
    });
    Jobs pictures;
    // Walking the catalogue instead of the jobs puts the pictures in the catalogue's order.
    for (const auto& entry : catalogue_.entries()) {
        if (jobs_.contains(entry.name)) pictures.push_back(&jobs_.at(entry.name));
    }
    fillCache(pictures);
    if (!errors_.empty()) return;
    Fault fault;
    if (pictures.empty()) fault.set("holds no pictures, or lies outside " + catalogue_.root().string());
    const std::string png = drawContactSheet(load(pictures, fault), fault).toPng();
    if (!fault) writeFile(output, png, fault);
    report(catalogueFile, fault);
}

}  // namespace bake
