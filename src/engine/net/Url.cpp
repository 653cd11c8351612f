/*
 * Splits an address with libcurl's own parser, the library that also makes the request, and judges
 * it by scheme and host. Parse accepts http and https only, and IsLoopback then works on the host
 * text without a name lookup.
 */
#include "engine/net/Url.h"

#include "engine/net/CurlFunction.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace engine
{
namespace
{

struct UrlFunctions
{
    decltype(&curl_free) free = CurlFunction("curl_free");
    decltype(&curl_url) url = CurlFunction("curl_url");
    decltype(&curl_url_cleanup) url_cleanup = CurlFunction("curl_url_cleanup");
    decltype(&curl_url_get) url_get = CurlFunction("curl_url_get");
    decltype(&curl_url_set) url_set = CurlFunction("curl_url_set");
};

const UrlFunctions& Curl()
{
    static const UrlFunctions functions;
    return functions;
}

// A part that the address lacks comes back as an empty string. Curl allocates the text, so
// curl_free must release it.
std::string Piece(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    Curl().url_get(url, part, &text, 0);
    const std::unique_ptr<char, void (*)(void*)> owner(text, Curl().free);
    return text ? text : "";
}

} // namespace

std::optional<Url> Url::Parse(const std::string& address)
{
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(Curl().url(), Curl().url_cleanup);
    // c_str() ends at the first NUL, so without this test only the front of such an address would
    // be checked.
    if (address.find('\0') != std::string::npos ||
        Curl().url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return std::nullopt;

    Url url{Piece(parsed.get(), CURLUPART_SCHEME), Piece(parsed.get(), CURLUPART_HOST)};
    if (url.scheme != "http" && url.scheme != "https")
        return std::nullopt;
    return url;
}

bool Url::IsLoopback() const
{
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1)
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // Curl returns an IPv6 host with its brackets.
    return host == "localhost" || host == "[::1]";
}

} // namespace engine
