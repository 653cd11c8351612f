/*
 * Parses XML with pugixml and copies the elements into a tree of plain nodes, after which the
 * pugixml document is dropped. Each node carries its file and line, so code that reads it later
 * can still report where a mistake is. Problems in loading, parsing and lookup all surface as an
 * AssetError.
 */
#include "engine/base/Xml.h"

#include "engine/base/Files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace engine
{
namespace
{

// Turns offsets into line numbers; the offsets must not decrease.
class LineCounter
{
public:
    explicit LineCounter(std::string_view text) : mText(text) {}

    int LineAt(std::size_t offset)
    {
        // An offset behind the last one counts as the last one, and one past the end as the end.
        offset = std::clamp(offset, mOffset, mText.size());
        mLine += static_cast<int>(std::count(mText.begin() + mOffset, mText.begin() + offset, '\n'));
        mOffset = offset;
        return mLine;
    }

private:
    std::string_view mText;
    std::size_t mOffset = 0;
    int mLine = 1;
};

XmlNode Convert(const pugi::xml_node& element, const std::string& file, LineCounter& lines)
{
    XmlNode node{.name = element.name(), .text = element.child_value(), .file = file};
    // This comes before the children are converted, since a parent starts earlier than they do and
    // the counter cannot go back. It also comes before the first possible Fail, which prints the
    // line.
    node.line = lines.LineAt(element.offset_debug());
    for (const pugi::xml_attribute& attribute : element.attributes())
    {
        // pugixml accepts repeated attributes, so the check is made here, against those already
        // copied.
        if (node.Find(attribute.name()))
            node.Fail(fmt::format("the attribute \"{}\" is given twice", attribute.name()));
        node.attributes.push_back({attribute.name(), attribute.value()});
    }
    // Text and comments are children too in pugixml, and are passed over.
    for (const pugi::xml_node& child : element.children())
        if (child.type() == pugi::node_element)
            node.children.push_back(Convert(child, file, lines));
    return node;
}

} // namespace

// The pointer leads into this node's own list and is invalid once that list changes.
const std::string* XmlNode::Find(std::string_view attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlNode::Require(std::string_view attribute) const
{
    const std::string* value = Find(attribute);
    if (!value)
        Fail(fmt::format("<{}> needs the attribute \"{}\"", name, attribute));
    // Fail throws, so the value is not null here.
    return *value;
}

void XmlNode::Fail(std::string_view message) const
{
    throw AssetError(fmt::format("{}:{}: {}", file, line, message));
}

XmlNode ParseXml(std::string_view text, const std::string& file)
{
    pugi::xml_document document;
    // The counter reads the caller's text, which load_buffer leaves unchanged because it parses a
    // copy.
    LineCounter lines(text);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw AssetError(fmt::format("{}:{}: {}", file, lines.LineAt(result.offset), result.description()));
    return Convert(document.document_element(), file, lines);
}

XmlNode LoadXml(std::string_view path)
{
    // The path comes without its extension, and messages show it relative to the resource folder.
    const std::string file = fmt::format("{}.xml", path);
    const std::optional<std::string> text = ReadFile(ResourcePath(file));
    if (!text)
        throw AssetError(fmt::format("{}: no such resource", file));
    return ParseXml(*text, file);
}

} // namespace engine
