// File and text helpers shared by the packers.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack
{

using Path = std::filesystem::path;

// A fault in a source, worded like a compiler's so that editors can jump to it.
class SourceError : public std::runtime_error
{
public:
    SourceError(const Path& file, std::string_view problem);
    SourceError(const Path& file, int line, std::string_view problem);
};

struct Line
{
    int number = 0;
    std::string text;
};

std::string ReadFile(const Path& file);

// The lines that are neither empty nor '#' comments.
std::vector<Line> ReadLines(const Path& file);

// Creates the file's folder when it is missing.
void WriteFile(const Path& file, std::string_view content);

std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Words(std::string_view text);

// Exactly `count` numbers separated by blanks or commas; `what` names them in the error.
std::vector<double> Numbers(std::string text, size_t count, const Path& file, std::string_view what);

} // namespace pack
