/*
 * Turns an ABC score into Ogg Vorbis through a chain of outside programs that hand over files
 * named after the scratch stem: MIDI, the synthesiser's raw floats, those floats after sox, and
 * 16-bit PCM for the encoder. The score's directives are read first and steer both the sox step
 * and the shaping, where a loop is folded and any other sound is trimmed and faded. Each program
 * must end before the next starts, since the next reads what it left, and all of them overwrite
 * the same log.
 */
#include "Packers.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <set>

namespace pack
{
namespace
{

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr float kSilence = 0.003f; // Of the peak: -50 dB.

using Command = std::vector<std::string>;
using Samples = std::vector<float>; // Interleaved.

// What the "%!" comments of a score ask for.
struct Directives
{
    // 0 for a sound that does not loop.
    double loopSeconds = 0;
    double peakDecibels = -3;
    // 0 sets no limit.
    double lengthSeconds = 0;
    double fadeSeconds = 0.02;
    double reverbPercent = 0;
    // Words handed to sox as they stand; several sox directives add up in their order.
    Command effects;
};

double BarSeconds(std::string meter, std::string tempo, const Path& source)
{
    const auto isSeparator = [](char c) { return c == '/' || c == '='; };
    std::ranges::replace_if(meter, isSeparator, ' ');
    std::ranges::replace_if(tempo, isSeparator, ' ');
    const std::vector<double> bar = Numbers(meter, 2, source, "a loop's meter (M:3/4)");
    const std::vector<double> beat = Numbers(tempo, 3, source, "a loop's tempo (Q:1/4=96)");
    // M:3/4 with Q:1/4=96 gives 0.75 / 0.25 = 3 beats to the bar, and 3 * 60 / 96 = 1.875 seconds.
    return (bar[0] / bar[1]) / (beat[0] / beat[1]) * 60 / beat[2];
}

Directives ReadDirectives(const Path& source)
{
    Directives directives;
    std::string meter, tempo;
    double loopBars = 0;
    for (const auto& [lineNumber, text] : ReadLines(source))
    {
        if (text.starts_with("M:") || text.starts_with("Q:"))
        {
            std::string& field = text.starts_with("M:") ? meter : tempo;
            // The first meter and tempo count; later changes within the tune are ignored. What
            // follows a '%' is a remark.
            if (field.empty())
                field = Split(text.substr(2), '%').front();
        }
        if (!text.starts_with("%!"))
            continue;

        const Command words = Words(text.substr(2));
        if (words.size() < 2)
            throw SourceError(source, lineNumber, "a directive is a name and a value");
        const std::string& name = words[0];
        // A lambda, so that only the directives that take a number parse one; the words after
        // "sox" need not be numbers.
        const auto value = [&] { return Numbers(words[1], 1, source, name).front(); };
        if (name == "loop")
            loopBars = value();
        else if (name == "peak")
            directives.peakDecibels = value();
        else if (name == "length")
            directives.lengthSeconds = value();
        else if (name == "fade")
            directives.fadeSeconds = value();
        else if (name == "reverb")
            directives.reverbPercent = value();
        else if (name == "sox")
            directives.effects.insert(directives.effects.end(), words.begin() + 1, words.end());
        else
            throw SourceError(source, lineNumber, fmt::format("unknown directive \"{}\"", name));
    }
    // Worked out after the last line, because M: and Q: may follow the loop directive. Without a
    // loop they are not parsed at all, so they may then take forms that BarSeconds would reject.
    if (loopBars > 0)
        directives.loopSeconds = loopBars * BarSeconds(meter, tempo, source);
    return directives;
}

// Runs a program and returns what it printed. abc2midi and FluidSynth exit with 0 after an error, so that counts too.
std::string Run(Command command, const Path& source, const Path& log)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // posix_spawnp finds the end of the list by this null. The pointers lead into the strings of
    // `command`, which must not change before the call.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the redirection of stdout, because it copies the descriptor as it is then; so
    // errors land in the same log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw SourceError(source, fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // The log is complete only once the child has ended, so it is read after this.
    waitpid(child, &status, 0);
    const std::string printed = ReadFile(log);
    if (status != 0 || printed.find("Error in line") != printed.npos || printed.find("error:") != printed.npos)
        throw SourceError(source, fmt::format("{} failed:\n{}", command[0], printed));
    return printed;
}

// A FluidSynth script that loads the font with no instrument selected, and selects the default one only on the
// channels that play without choosing. Left to itself FluidSynth decodes the grand piano, 2 s for every score.
std::string SynthScript(const Path& soundFont, const std::string& midiListing)
{
    std::string script = fmt::format("load \"{}\" 0\n", soundFont.string());
    std::set<int> channels;
    const std::regex event("(Program|Note on), chan=([0-9]+)");
    for (std::sregex_iterator match(midiListing.begin(), midiListing.end(), event), end; match != end; ++match)
    {
        // The listing counts channels from 1 and the script from 0: chan=10 becomes 9.
        const int channel = std::stoi(match->str(2)) - 1;
        // Only the first event of a channel decides. A Program event enters the channel in the set
        // without a script line, so the notes after it add none either.
        if (channels.insert(channel).second && match->str(1) == "Note on")
            script += fmt::format("prog {} 0\n", channel);
    }
    return script;
}

Command operator+(Command command, const Command& more)
{
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

size_t SampleCount(double seconds)
{
    // Rounds to whole frames before multiplying, so that a cut never parts left from right: 0.02 s
    // is 882 frames, or 1764 samples.
    return static_cast<size_t>(std::lround(seconds * kRate)) * kChannels;
}

float Peak(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Cuts at the bar line and lets what rings on past it sound over the start, so that the seam cannot be heard.
void FoldIntoLoop(Samples& samples, double seconds)
{
    const size_t length = SampleCount(seconds);
    // Wraps as often as needed: with a length of 1000, samples 1300 and 2300 are both added to
    // sample 300. The length is a multiple of kChannels, so each side is added to itself.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    // Also fills up with silence when the sound is shorter than the loop.
    samples.resize(length);
}

void ShapeEffect(Samples& samples, const Directives& directives)
{
    // The floor is worked out once, from the peak before any cut.
    const auto isAudible = [floor = Peak(samples) * kSilence](float sample) { return std::abs(sample) > floor; };
    const auto lead = std::ranges::find_if(samples, isAudible) - samples.begin();
    const auto tail = std::find_if(samples.rbegin(), samples.rend(), isAudible) - samples.rbegin();
    // Integer division keeps to whole frames: 5 quiet samples cut 4. Both counts were taken
    // beforehand, and PackSound has refused a silent sound, so at least the peak remains between
    // them.
    samples.erase(samples.end() - tail / kChannels * kChannels, samples.end());
    samples.erase(samples.begin(), samples.begin() + lead / kChannels * kChannels);
    if (directives.lengthSeconds > 0)
        samples.resize(std::min(samples.size(), SampleCount(directives.lengthSeconds)));

    // A sound shorter than the fade is faded over its whole length.
    const size_t fade = std::min(samples.size(), SampleCount(directives.fadeSeconds));
    // Runs backwards from the end: the last sample is multiplied by 0, the one before it by 1 /
    // fade, and so on up to nearly 1.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

Samples ReadSamples(const Path& file)
{
    const std::string bytes = ReadFile(file);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void WritePcm16(const Path& file, const Samples& samples, double peakDecibels)
{
    // Scales the loudest sample to the wanted peak: -3 dB gives 32767 * 0.708, about 23197. A peak
    // above 0 dB counts as 0, which would otherwise overflow 16 bits. Folding and shaping change
    // the peak, so it is measured here again.
    const double gain = INT16_MAX * std::pow(10, std::min(0.0, peakDecibels) / 20) / Peak(samples);
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    for (const float sample : samples)
        pcm.push_back(static_cast<int16_t>(std::lround(sample * gain)));
    WriteFile(file, {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)});
}

} // namespace

void PackSound(const Path& source, const Path& soundFont, const Path& scratch, const Path& output)
{
    const Directives directives = ReadDirectives(source);
    if (!std::filesystem::is_regular_file(soundFont))
        throw SourceError(source, fmt::format("the sound font {} is missing", soundFont.string()));
    std::filesystem::create_directories(scratch.parent_path());
    std::filesystem::create_directories(output.parent_path());
    const std::string stem = scratch, rate = std::to_string(kRate), channels = std::to_string(kChannels);
    const std::string log = stem + ".log", midi = stem + ".mid", dry = stem + ".dry", wet = stem + ".wet",
                      pcm = stem + ".pcm", script = stem + ".synth";

    Run({"abc2midi", source, "-o", midi}, source, log);

    WriteFile(script, SynthScript(soundFont, Run({"mftext", midi}, source, log)));
    Run(Words("fluidsynth -n -i -q -R 0 -C 0 -g 0.4 -T raw -O float -o synth.dynamic-sample-loading=1 "
              "-o synth.default-soundfont= -o player.reset-synth=0") +
            Command{"-r", rate, "-f", script, "-F", dry, midi},
        source, log);

    // Raw files have no header, so sox needs these options before the name of each one, input and
    // output alike.
    const Command format{"-t", "f32", "-r", rate, "-c", channels};
    Command sox = Command{"sox", "-R"} + format + Command{dry} + format + Command{wet} + directives.effects;
    // Comes after the score's own effects. The padding of 3 seconds gives the reverb room to ring
    // out; in a loop, FoldIntoLoop lays what passes the end over the start.
    if (directives.reverbPercent > 0)
        sox = sox + Command{"pad", "0", "3", "reverb", fmt::format("{}", directives.reverbPercent)};
    Run(sox, source, log);

    Samples samples = ReadSamples(wet);
    // Must come before the shaping, which counts on an audible sample.
    if (Peak(samples) < 1e-5f)
        throw SourceError(source, "plays nothing");
    if (directives.loopSeconds > 0)
        FoldIntoLoop(samples, directives.loopSeconds);
    else
        ShapeEffect(samples, directives);
    WritePcm16(pcm, samples, directives.peakDecibels);

    // The fixed serial number stands in for a random one, which would make the output differ from
    // run to run.
    Run({"oggenc", "-Q", "-r", "-R", rate, "-C", channels, "-q", "6", "--serial", "1", "-o", output, pcm}, source, log);
    // Reached only when every step has worked; after a fault the intermediate files stay, the log
    // among them.
    for (const std::string& file : {log, midi, script, dry, wet, pcm})
        std::filesystem::remove(file);
}

} // namespace pack
