// A real web server on loopback, and frames that keep step with it.
#pragma once

#include "engine/net/Http.h"
#include "harness/Driver.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace engine
{

class LoopbackServer
{
public:
    struct Reply
    {
        std::string body;
        int status = 200;
        std::string location;
    };

    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : mServer(std::move(server)), mPort(mServer->bind_to_any_port("127.0.0.1"))
    {
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { Handle(in, out); };
        mServer->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        mThread = std::jthread([this] { mServer->listen_after_bind(); });
        while (!mServer->is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer() { mServer->stop(); }

    std::string Url(std::string_view path = {}, std::string_view scheme = "http") const
    {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, mPort, path);
    }

    // From now on the path is answered like this; one without a reply is answered with 404.
    void Serve(const std::string& path, Reply reply)
    {
        const std::scoped_lock lock(mMutex);
        mReplies[path] = std::move(reply);
    }

    std::vector<httplib::Request> Requests(const std::string& path)
    {
        const std::scoped_lock lock(mMutex);
        return mRequests[path];
    }

    std::size_t Count(const std::string& path) { return Requests(path).size(); }

private:
    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        const std::scoped_lock lock(mMutex);
        mRequests[request.path].push_back(request);
        const Reply reply = mReplies.contains(request.path) ? mReplies[request.path] : Reply{.status = 404};
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    }

    std::mutex mMutex;
    std::map<std::string, Reply> mReplies;
    std::map<std::string, std::vector<httplib::Request>> mRequests;
    std::unique_ptr<httplib::Server> mServer;
    int mPort;
    std::jthread mThread;
};

// Like Driver::Wait, but the clock stands still while a request is under way, so that timings can be asserted.
inline void WaitOnline(Driver& driver, double seconds = 0.2)
{
    for (int frame = 0; frame < seconds * Driver::kFramesPerSecond; ++frame)
    {
        for (; HttpTransfer::PendingCount() > 0; HttpTransfer::PollAll())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver.Step();
    }
}

} // namespace engine
