// Web requests that never make a frame wait:
//
//     HttpTransfer transfer({.url = address});
//     while (!transfer.IsDone())
//         co_await NextFrame();
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest
{
    // http or https only, on redirects too; https never leads to http.
    std::string url;
    // With a body the request is a POST, else a GET.
    std::optional<std::string> body;
    // They may hold secrets, so a request that has any follows no redirect.
    HttpHeaders headers;
    // In bytes; a longer answer is an error.
    std::size_t sizeLimit = 1 << 20;
};

struct HttpResponse
{
    long status = 0;
    std::string body;
    // Empty on success. A status outside 200 to 299 is an error too.
    std::string error;

    bool Failed() const { return !error.empty(); }
};

// One request, sent when this is built and abandoned when it is destroyed. It is never done in the frame of its start.
class HttpTransfer
{
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone() const;
    const HttpResponse& Response() const;

    // How many transfers of this run are waiting for the network.
    static int PendingCount();
    // Moves every transfer on as far as it goes without waiting. The engine calls it once a frame.
    static void PollAll();

private:
    class Job;
    std::unique_ptr<Job> mJob;
};

} // namespace engine
