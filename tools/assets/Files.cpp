/*
 * Reads and writes whole files and takes their text apart, turning failures into a SourceError
 * that names the file. ReadLines builds on ReadFile and Split, and keeps each line's number for
 * later messages. Words and Numbers parse a text that is already in memory.
 */
#include "Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pack
{

SourceError::SourceError(const Path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: error: {}", file.string(), problem))
{
}

// Puts the line into the path's place, so the message reads like "levels.txt:7: error: ...".
SourceError::SourceError(const Path& file, int line, std::string_view problem)
    : SourceError(fmt::format("{}:{}", file.string(), line), problem)
{
}

std::string ReadFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw SourceError(file, "cannot be read");
    std::ostringstream content;
    // For an empty file this sets the fail bit of content, which does no harm: the result is an
    // empty string.
    content << in.rdbuf();
    return std::move(content).str();
}

std::vector<Line> ReadLines(const Path& file)
{
    std::vector<Line> lines;
    int number = 0;
    for (std::string& text : Split(ReadFile(file), '\n'))
    {
        ++number;
        if (text.ends_with('\r'))
            text.pop_back();
        if (!text.empty() && !text.starts_with('#'))
            lines.push_back({number, std::move(text)});
    }
    return lines;
}

void WriteFile(const Path& file, std::string_view content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the test brings out write errors here, as the destructor would swallow them.
    if (!(out << content << std::flush))
        throw SourceError(file, "cannot be written");
}

// Keeps empty pieces: "a,,b" gives three, and an empty text gives one empty piece, so the result
// is never empty.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator))
    {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

// Splits at runs of white space, so unlike Split it gives no empty pieces.
std::vector<std::string> Words(std::string_view text)
{
    std::istringstream in{std::string(text)};
    return {std::istream_iterator<std::string>(in), {}};
}

std::vector<double> Numbers(std::string text, size_t count, const Path& file, std::string_view what)
{
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers{std::istream_iterator<double>(in), {}};
    // Reading stops at the first thing that is no number. For "1, 2 x" with a count of 2 the count
    // fits, but the end was not reached, so it is refused.
    if (numbers.size() != count || !in.eof())
        throw SourceError(file, fmt::format("{} needs {} number(s), not \"{}\"", what, count, text));
    return numbers;
}

} // namespace pack
