/*
 * Turns a sound's recipe into an MP3 by running outside programs in a temporary Workshop. The
 * constructor splits the recipe into parts and fills in their settings. toMp3 then performs each
 * part as 32-bit float stereo at kRate, scales it by its own peak, adds it into one mix at its
 * start time, and hands the mix to master and then to lame. A Fault travels through all of it:
 * once it is set the Workshop stops running programs, and toMp3 returns an empty string.
 */
#include "sound.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "workshop.h"

namespace bake {
namespace {

constexpr int kChannels = 2;
constexpr int kRate = 44100;
// Fractions of full scale that the loudest sample of a finished sound reaches; music is kept lower
// than the rest.
constexpr float kPeak = 0.8f, kMusicPeak = 0.6f;
// A peak below this counts as silence. toMp3 checks it before it divides by a peak, so gains stay
// finite.
constexpr float kSilence = 0.0005f;
// In seconds. It caps both what sox may write for a part and any start offset that goes through
// samplesIn.
constexpr double kLongest = 600;

using Samples = std::vector<float>;  // interleaved stereo

// The keys are also the list of words that the constructor accepts as a part's kind. Values stay
// strings because most go straight onto a command line.
const std::map<std::string, Values> kDefaults = {
    {"effect", {}},
    {"notes", {{"play", ""}, {"step", "0.1"}, {"length", "0.35"}, {"wave", "pluck"}}},
    {"voice", {{"text", ""}, {"voice", "man"}, {"speed", "150"}, {"pitch", "50"}}},
    {"music", {{"file", ""}}},
};

// Whole frames are counted before multiplying by the channels, so the result is even and a part
// mixed in at this offset keeps left and right in place: 0.5 s is 22050 frames, or 44100 samples.
size_t samplesIn(double seconds) {
    return size_t(std::clamp(seconds, 0.0, kLongest) * kRate) * kChannels;
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Grows the mix when the part reaches past its end and never shortens it. Sums may exceed 1, since
// master scales the whole mix afterwards.
void mixInto(Samples& mix, const Samples& part, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

// Runs one sox command and reads its output back as floats. Each call reuses part.raw, so the
// result is read before another call can replace it. After a fault nothing runs, and the message
// of the first fault is the one that stays.
Samples runSox(const Workshop& workshop, const std::string& input, const Words& effects, Fault& fault) {
    Words command{"sox", "-R",  input,     "-r", std::to_string(kRate), "-c", std::to_string(kChannels),
                  "-t",  "f32", "part.raw"};
    // Options placed before an input describe that input, so these go in front of "-n": the sound
    // is made in mono at kRate, and the options after it turn the output into stereo.
    if (input == "-n") command.insert(command.begin() + 2, {"-r", std::to_string(kRate), "-c", "1"});
    command.insert(command.end(), effects.begin(), effects.end());
    // Without a limit, a recipe that names no length would fill the disk.
    command.insert(command.end(), {"trim", "0", formatNumber(kLongest)});
    workshop.run(command, fault);
    const std::string bytes = workshop.read("part.raw", fault);
    // The division drops any incomplete float at the end of the file.
    Samples samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// Makes each note with a separate sox run and lays it at its own start time, so notes longer than
// the step overlap. With step 0.1 and length 0.35 the third note starts at 0.2 s while the first
// two still sound. The part's effects are applied to each note, not to the finished run.
Samples playNotes(const SoundPart& part, const Workshop& workshop, Fault& fault) {
    const std::string& length = part.settings.at("length");
    Samples mix;
    double start = 0;
    for (const auto& note : split(part.settings.at("play"), ' ')) {
        Words effects{"synth", length, part.settings.at("wave"),
                      note,    "fade", "q",
                      "0.004", length, formatNumber(toNumber(length, fault) * 0.9),
                      "vol",   "0.5"};
        effects.insert(effects.end(), part.effects.begin(), part.effects.end());
        // A "-" is a rest: nothing is mixed in, but the start still moves on by one step.
        if (note != "-") mixInto(mix, runSox(workshop, "-n", effects, fault), samplesIn(start), 1);
        start += toNumber(part.settings.at("step"), fault);
    }
    return mix;
}

Samples perform(const SoundPart& part, const Workshop& workshop, Fault& fault) {
    const Values& settings = part.settings;
    if (part.kind == "effect") return runSox(workshop, "-n", part.effects, fault);
    if (part.kind == "notes") return playNotes(part, workshop, fault);
    if (part.kind == "voice") {
        const std::string& who = settings.at("voice");
        // With this fault set, the run below returns at once, so an unknown name is not spoken in
        // the other voice.
        if (who != "man" && who != "woman") fault.set("expected voice=man or voice=woman");
        // The "--" ends the options, so a text that begins with a dash is still spoken.
        workshop.run(
            {"espeak-ng", "-v", who == "man" ? "cmn-latn-pinyin" : "cmn-latn-pinyin+f3", "-a", "70", "-s",
             settings.at("speed"), "-p", settings.at("pitch"), "-w", "part.wav", "--", settings.at("text")},
            fault);
    } else {
        workshop.write("part.abc", part.score, fault);
        workshop.run({"abc2midi", "part.abc", "-o", "part.mid"}, fault);
        workshop.run({"fluidsynth", "-niq", "-g", "0.5", "-r", std::to_string(kRate), "-F", "part.wav",
                      NIUNIU_SOUNDFONT, "part.mid"},
                     fault);
    }
    return runSox(workshop, "part.wav", part.effects, fault);
}

// Drops the silent tail, sets the peak, fades the ends and converts to 16 bits.
std::string master(Samples mix, float level) {
    // The mix must not be empty and its peak must be above zero, which toMp3 checks first. The
    // trimming loop then stops at the loudest sample at the latest.
    const float peak = peakOf(mix);
    while (std::abs(mix.back()) < peak * 0.004f) mix.pop_back();
    // Trimming goes sample by sample and may stop between left and right; a zero then completes
    // the last frame, so 5 samples become 6.
    mix.resize(mix.size() + mix.size() % kChannels);
    // Both fades are counted in samples: 88 at the start and at most 4410 at the end. A short
    // sound fades out over about its last eighth, and the added 1 keeps the divisor above zero.
    const float fadeIn = samplesIn(0.001), fadeOut = std::min(samplesIn(0.05), mix.size() / 8 + 1);
    std::string bytes;
    for (size_t i = 0; i < mix.size(); ++i) {
        const float fade = std::min({1.0f, i / fadeIn, (mix.size() - 1 - i) / fadeOut});
        // Dividing by the peak keeps the sample within -1 to 1, and level is below 1, so the
        // product fits 16 bits: at level 0.8 the largest value is 26213.
        const auto value = int16_t(mix[i] / peak * level * fade * INT16_MAX);
        // Low byte first, whatever the byte order of the machine.
        bytes += {char(value & 0xff), char(value >> 8)};
    }
    return bytes;
}

}  // namespace

// Starts with one empty part, so that back() is valid from the first word. Separators are compared
// in their raw form, so an expanded value that happens to be "+" or "then" does not begin a new
// part.
Sound::Sound(const Entry& entry, Fault& fault) : parts_(1) {
    for (const auto& raw : entry.recipe) {
        const std::string word = entry.scope.expand(raw, fault);
        SoundPart& part = parts_.back();
        if (raw == "+" || raw == "then") {
            parts_.emplace_back().follows = raw == "then";
        } else if (part.kind.empty() && kDefaults.contains(word)) {
            // A kind is taken once for each part; a later word of the same spelling is treated as
            // a setting or an effect.
            part.kind = word;
        } else if (const auto setting = splitSetting(word)) {
            part.settings[setting->first] = setting->second;
        } else {
            part.effects.push_back(word);
        }
    }
    // The first part has to name its kind, while parts after a separator fall back to "effect".
    // The fallback is applied to the first part too, so the lookup in kDefaults cannot miss.
    if (parts_[0].kind.empty()) fault.set("expected effect, notes, voice or music");
    for (auto& part : parts_) {
        if (part.kind.empty()) part.kind = "effect";
        Values defaults = kDefaults.at(part.kind);
        defaults.insert({{"at", "0"}, {"level", "1"}, {"times", "1"}, {"every", "0.1"}});
        part.settings = withDefaults(part.settings, defaults, part.kind, fault);
        if (part.kind != "music") continue;
        // The tune is read now, from beside the recipe's file, so that fingerprint covers its
        // contents and not just its name.
        const auto score = readFile(entry.file.parent_path() / part.settings["file"]);
        if (!score) fault.set("cannot read the tune '" + part.settings["file"] + "'");
        part.score = score.value_or("");
    }
}

// Settings come out in key order, so their order in the recipe makes no difference, while effects
// keep theirs because sox applies them in sequence.
std::string Sound::fingerprint() const {
    std::string text;
    for (const auto& part : parts_) {
        text += (part.follows ? "\nthen " : "\n+ ") + part.kind + part.score;
        for (const auto& [key, value] : part.settings) text += "\n" + key + "=" + value;
        for (const auto& word : part.effects) text += " " + word;
    }
    return text;
}

std::string Sound::toMp3(Fault& fault) const {
    const Workshop workshop(fault);
    Samples mix;
    // The end of the latest repeat mixed so far, in samples; a part that follows counts its start
    // from here, any other from zero.
    size_t previousEnd = 0;
    for (const auto& part : parts_) {
        const auto number = [&](const char* key) { return toNumber(part.settings.at(key), fault); };
        const Samples samples = perform(part, workshop, fault);
        const float peak = peakOf(samples);
        if (peak < kSilence) fault.set("the sound is silent");
        if (fault) return {};
        const size_t origin = part.follows ? previousEnd : 0;
        for (int i = 0; i < number("times"); ++i) {
            const size_t start = origin + samplesIn(number("at") + i * number("every"));
            // Dividing by the part's own peak makes level mean the same for every source: a part
            // that peaks at 0.25 with level 1 gets a gain of 4.
            mixInto(mix, samples, start, float(number("level")) / peak);
            previousEnd = start + samples.size();
        }
    }
    // Parts can cancel each other out, and a times of 0 leaves the mix empty. Either would break
    // master, which reads the last sample and divides by the peak.
    if (peakOf(mix) < kSilence) fault.set("the sound is silent");
    if (fault) return {};
    // The first part decides the loudness of the whole sound.
    const bool isMusic = parts_[0].kind == "music";
    workshop.write("mix.raw", master(mix, isMusic ? kMusicPeak : kPeak), fault);
    // The raw file has no header, so the rate given here has to agree with kRate.
    workshop.run(
        {"lame", "--quiet", "-r", "-s", "44.1", "--resample", "44.1", "-b", "128", "mix.raw", "mix.mp3"},
        fault);
    return workshop.read("mix.mp3", fault);
}

}  // namespace bake
