// XML files as plain trees that remember where each element stood, for the sake of error messages.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A fault in an asset; the message begins with the file and line.
class AssetError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct XmlNode
{
    struct Attribute
    {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlNode> children;
    std::string text;
    std::string file;
    int line = 0;

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    // Throws an AssetError that names this element's file and line.
    [[noreturn]] void Fail(std::string_view message) const;
};

// The root element. `file` is only used in error messages.
XmlNode ParseXml(std::string_view text, const std::string& file);
// The root element of the resource `path` + ".xml".
XmlNode LoadXml(std::string_view path);

} // namespace engine
