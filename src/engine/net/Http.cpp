/*
 * Runs web requests side by side on one libcurl multi handle, without blocking. Building a
 * transfer makes a Job, which configures an easy handle, adds it to the multi handle and raises
 * the pending count. PollAll moves them all on and passes each one that has ended to Job::Finish,
 * which fills in the response and detaches. A Job counts as done once it has let go of the multi
 * handle. Curl keeps the address of the Job, so a Job must stay where it was built.
 */
#include "engine/net/Http.h"

#include "engine/base/RunState.h"
#include "engine/net/CurlFunction.h"
#include "engine/net/Url.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace engine
{
namespace
{

constexpr long kMaxRedirects = 10;
constexpr long kConnectSeconds = 30;
constexpr long kStallSeconds = 60;
constexpr long kReceiveBufferBytes = 256 * 1024;

// The types come from curl's header and the addresses from CurlFunction, so a new curl call in
// this file needs an entry here.
struct TransferFunctions
{
    decltype(&curl_easy_cleanup) easy_cleanup = CurlFunction("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) easy_getinfo = CurlFunction("curl_easy_getinfo");
    decltype(&curl_easy_init) easy_init = CurlFunction("curl_easy_init");
    decltype(&curl_easy_setopt) easy_setopt = CurlFunction("curl_easy_setopt");
    decltype(&curl_easy_strerror) easy_strerror = CurlFunction("curl_easy_strerror");
    decltype(&curl_global_init) global_init = CurlFunction("curl_global_init");
    decltype(&curl_multi_add_handle) multi_add_handle = CurlFunction("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) multi_cleanup = CurlFunction("curl_multi_cleanup");
    decltype(&curl_multi_info_read) multi_info_read = CurlFunction("curl_multi_info_read");
    decltype(&curl_multi_init) multi_init = CurlFunction("curl_multi_init");
    decltype(&curl_multi_perform) multi_perform = CurlFunction("curl_multi_perform");
    decltype(&curl_multi_remove_handle) multi_remove_handle = CurlFunction("curl_multi_remove_handle");
    decltype(&curl_slist_append) slist_append = CurlFunction("curl_slist_append");
    decltype(&curl_slist_free_all) slist_free_all = CurlFunction("curl_slist_free_all");
};

const TransferFunctions& Curl()
{
    // Filled on the first call, which is when the functions are looked up.
    static const TransferFunctions functions;
    return functions;
}

struct Releaser
{
    void operator()(CURL* easy) const { Curl().easy_cleanup(easy); }
    void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};

// Built by the first request, so that a run without one does not pay for the library's set-up.
struct Client
{
    Client()
    {
        // A static, so the global set-up runs once in the process even when several Clients are
        // built.
        [[maybe_unused]] static const CURLcode once = Curl().global_init(CURL_GLOBAL_DEFAULT);
        // Whoever lets go last, the Client or a Job, cleans up the multi handle.
        multi.reset(Curl().multi_init(), Curl().multi_cleanup);
    }

    std::shared_ptr<CURLM> multi; // shared with the transfers, which may outlive the run
    // Jobs that have been added and not yet detached.
    int pending = 0;
};

} // namespace

class HttpTransfer::Job
{
public:
    explicit Job(HttpRequest request) : mRequest(std::move(request))
    {
        Client& client = RunState<Client>();
        mMulti = client.multi;
        mEasy.reset(Curl().easy_init());
        // Everything is set before the handle joins the multi handle. The request was moved into
        // the member first, because the options point into its strings.
        Configure();
        Curl().multi_add_handle(mMulti.get(), mEasy.get());
        ++client.pending;
    }

    // The easy handle has to leave the multi handle before the members release it.
    ~Job() { Detach(); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    bool IsDone() const { return !mMulti; }
    const HttpResponse& Response() const { return mResponse; }

    void Finish(CURLcode result)
    {
        Curl().easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &mResponse.status);
        // Checked first, because curl reports a refused write only as a general write error.
        if (mTooLong)
            mResponse.error = fmt::format("The answer is longer than {} bytes", mRequest.sizeLimit);
        else if (result != CURLE_OK)
            mResponse.error = Curl().easy_strerror(result);
        else if (mResponse.status / 100 != 2)
            mResponse.error = fmt::format("HTTP status {}", mResponse.status);
        // A transfer that broke off leaves no partial body. With a bad status alone, such as 404,
        // the body stays readable beside the error.
        if (result != CURLE_OK)
            mResponse.body.clear();
        Detach();
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        // The function is variadic and converts nothing, so a value must have the exact type that
        // curl expects: 1L, not 1.
        Curl().easy_setopt(mEasy.get(), option, value);
    }

    void Configure()
    {
        // PollAll reads this pointer back to find the Job of a finished handle.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // abandoning a transfer must not wait for its name lookup
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Together with the next option: a transfer slower than 1 byte a second for 60 seconds
        // fails. Total time has no limit, so a long download may go on while data flows.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);

        // Left without an address, the transfer fails as malformed at the next poll.
        const std::optional<Url> url = Url::Parse(mRequest.url);
        if (!url)
            return;
        Set(CURLOPT_URL, mRequest.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect from https may lead only to https; one from http may lead to either.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url->IsSecure() ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, mRequest.headers.empty() ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (url->IsLoopback())
            Set(CURLOPT_PROXY, "");

        for (const auto& [name, value] : mRequest.headers)
            AddHeader(value.empty() ? name + ";" : name + ": " + value); // ";" is how curl spells an empty value
        if (mRequest.body)
        {
            // Curl does not copy the body but reads it from mRequest, which must therefore stay
            // unchanged. Giving the size lets the body contain NUL bytes.
            Set(CURLOPT_POSTFIELDS, mRequest.body->data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mRequest.body->size()));
        }
        Set(CURLOPT_HTTPHEADER, mHeaders.get());
    }

    void AddHeader(const std::string& line) { mHeaders.reset(Curl().slist_append(mHeaders.release(), line.c_str())); }

    // Curl passes 1 as the second argument, so count is the number of bytes. With the default
    // limit of 1048576 a body of exactly that size passes, and one byte more makes this return the
    // error that ends the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver)
    {
        Job& job = *static_cast<Job*>(receiver);
        job.mTooLong = job.mResponse.body.size() + count > job.mRequest.sizeLimit;
        if (job.mTooLong)
            return CURL_WRITEFUNC_ERROR;
        job.mResponse.body.append(bytes, count);
        return count;
    }

    // Does its work once: after Finish, the call from the destructor finds mMulti empty and
    // returns.
    void Detach()
    {
        if (!mMulti)
            return;
        Curl().multi_remove_handle(mMulti.get(), mEasy.get());
        // The Client may be gone, or belong to a later run, when an old transfer is destroyed; the
        // count goes down only in the Client that counted it.
        if (Client* client = RunStateIfAny<Client>(); client && client->multi == mMulti)
            --client->pending;
        mMulti.reset();
    }

    HttpRequest mRequest;
    HttpResponse mResponse;
    bool mTooLong = false;
    std::shared_ptr<CURLM> mMulti; // empty once the transfer is done
    std::unique_ptr<curl_slist, Releaser> mHeaders;
    // Declared after the request and the headers, so it is destroyed first, while the data it
    // points to still exists.
    std::unique_ptr<CURL, Releaser> mEasy;
};

HttpTransfer::HttpTransfer(HttpRequest request) : mJob(std::make_unique<Job>(std::move(request))) {}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const
{
    return mJob->IsDone();
}

const HttpResponse& HttpTransfer::Response() const
{
    return mJob->Response();
}

int HttpTransfer::PendingCount()
{
    const Client* client = RunStateIfAny<Client>();
    return client ? client->pending : 0;
}

void HttpTransfer::PollAll()
{
    // Returning here keeps RunState from building a Client in a run that has made no request.
    if (PendingCount() == 0)
        return;

    CURLM* multi = RunState<Client>().multi.get();
    int remaining = 0;
    Curl().multi_perform(multi, &remaining);
    while (const CURLMsg* message = Curl().multi_info_read(multi, &remaining))
    {
        void* job = nullptr;
        Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        // Finish removes the handle, which invalidates the message, so the result is read from it
        // beforehand, as the argument.
        static_cast<Job*>(job)->Finish(message->data.result);
    }
}

} // namespace engine
