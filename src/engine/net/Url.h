// What decides whether a web address may be used.
#pragma once

#include <optional>
#include <string>

namespace engine
{

struct Url
{
    // "http" or "https".
    std::string scheme;
    std::string host;

    // Nothing unless the text is a well-formed http or https address.
    static std::optional<Url> Parse(const std::string& address);

    bool IsSecure() const { return scheme == "https"; }
    bool IsLoopback() const;
};

} // namespace engine
