#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace engine
{
namespace
{

std::string Piece(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

} // namespace

std::optional<Url> Url::Parse(const std::string& address)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (address.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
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
    return host == "localhost" || host == "[::1]";
}

} // namespace engine
